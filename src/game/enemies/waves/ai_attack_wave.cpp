/*
 * Turns a level number and an attack kind into one formation template, and gathers the targets
 * that go with it. ConfigureWaveAttributes passes the current level to ConfigureAttackAttributes,
 * which builds a template path and hands it to LoadFormation; formationPrefab then holds the
 * template, or null. InitializeObjectives fills the base's target lists from the player's vehicle
 * or the convoy, and a random draw runs it again, because the draw may change where the targets
 * come from.
 */
#include "game/enemies/waves/ai_attack_wave.h"

#include <array>

#include "engine/content/resources.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/enemies/targets/cargo_lift_objective_target.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/player/player_script.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

constexpr std::string_view kAttackPrefix = "Enemies/Boats/Attack_Formation_";
constexpr std::string_view kBoardingPrefix = "Enemies/Boats/Boarding_Formation_";
constexpr std::string_view kCargoLiftPrefix = "Enemies/Aircraft/CargoLift_Formation_";

// Attack boats come in larger groups as the campaign goes on, by series of ten levels.
constexpr std::array<int, 4> kAttackSizeBySeries = {1, 2, 3, 5};

// With kAttackPrefix and 3 this gives Enemies/Boats/Attack_Formation_3x.
std::string PathFor(std::string_view prefix, int size) {
  return std::string(prefix) + std::to_string(size) + "x";
}

// A ship or vehicle without the wanted target component leaves an empty entry in the source list;
// only real targets are passed on to the remaining lists.
void AppendNonEmpty(const AIAttackWaveBaseClass::TargetList& from,
                    AIAttackWaveBaseClass::TargetList& to) {
  for (const auto& target : from)
    if (target) to.push_back(target);
}

}  // namespace

void AIAttackWave::Describe(engine::Type<AIAttackWave>& type) {
  type.Field("attackType", &AIAttackWave::attackType);
}
REGISTER_COMPONENT(AIAttackWave, AIAttackWaveBaseClass);

void AIAttackWave::InitializeWave() {
  InitializeObjectives();
  AIAttackWaveBaseClass::InitializeWave();
}

void AIAttackWave::ConfigureWaveAttributes() {
  if (!overrideInspectorSettingsWithProceduralWaveConfiguration) return;
  const GameManager* game = GameSystems::GameManager();
  // Without a game manager the wave is set up as for level 0, which means a formation of size 1.
  ConfigureAttackAttributes(game ? game->currentLevelIndex : 0);
}

// Any other source leaves the target lists as they were configured. For the player, the vehicle's
// target goes into the boarding list and the cargo lift list is not touched.
void AIAttackWave::InitializeObjectives() {
  if (objectiveSource == ObjectiveSource::PlayerIsObjective) {
    boardingObjectivesTargets.clear();
    if (engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject())
      boardingObjectivesTargets.emplace_back(vehicle->GetComponent<AIObjectiveTarget>());
  } else if (objectiveSource == ObjectiveSource::UseMissionManager) {
    boardingObjectivesTargets.clear();
    cargoLiftObjectivesTargets.clear();
    const engine::SceneObject* manager = engine::World::Get().Find("MissionManager");
    const auto* mission = manager ? manager->GetComponent<PirateAttackMission>() : nullptr;
    if (mission)
      for (const auto& entry : mission->cargoShips)
        if (const CargoShip* ship = entry.TryGet()) {
          boardingObjectivesTargets.emplace_back(ship->GetComponent<BoardingObjectiveTarget>());
          cargoLiftObjectivesTargets.emplace_back(ship->GetComponent<CargoLiftObjectiveTarget>());
        }
  }
  // Emptied first, so that a second call, as after a random draw, does not list a boarding target
  // twice.
  _remainingBoardingObjectiveTargets.clear();
  AppendNonEmpty(boardingObjectivesTargets, _remainingBoardingObjectiveTargets);
  // Kept as they are: a wave collected again adds these once more.
  AppendNonEmpty(cargoLiftObjectivesTargets, _remainingCargoLiftObjectiveTargets);
  AppendNonEmpty(blockShippingLaneObjectiveTargets, _remainingBlockShippingLaneObjectivesTargets);
}

// Outside levels -9 to 39 the size is 0. The path then ends in 0x, which LoadFormation reports if
// there is no such template.
int AIAttackWave::GetProceduralFormationSize(int levelIndex) {
  if (levelIndex >= -9 && levelIndex <= 9) return 1;
  if (levelIndex >= 10 && levelIndex <= 19) return 2;
  if (levelIndex >= 20 && levelIndex <= 29) return 3;
  if (levelIndex >= 30 && levelIndex <= 39) return 5;
  return 0;
}

void AIAttackWave::ConfigureAttackAttributes(int levelIndex) {
  if (attackType == AttackType::BlockShippingLane) return;
  // Integer division rounds towards zero, so levels -9 to 9 fall into series 0, in step with
  // GetProceduralFormationSize. Level 25 gives series 2 and size 3; level 40 gives series 4, past
  // the end of the table, and size 0.
  const int series = levelIndex / 10;
  const int size = GetProceduralFormationSize(levelIndex);
  engine::log::Warning("Level series: {} subLevel: {}", series, levelIndex % 10);
  switch (attackType) {
    case AttackType::AttackPlayer: {
      const int boats = series >= 0 && series < static_cast<int>(kAttackSizeBySeries.size())
                            ? kAttackSizeBySeries[series]
                            : 0;
      const std::string path = PathFor(kAttackPrefix, boats);
      engine::log::Warning("{}", path);
      LoadFormation(path);
      break;
    }
    case AttackType::Boarding: {
      const std::string path = PathFor(kBoardingPrefix, size);
      engine::log::Warning("{}", path);
      LoadFormation(path);
      break;
    }
    case AttackType::CargoLift:
      LoadFormation(PathFor(kCargoLiftPrefix, size));
      break;
    case AttackType::RandomAttack:
      // BindDependencies gets here before OnEnable looks at spawnMode, so a random wave set to
      // JustSpawnOnEnable is paced by the interval instead.
      spawnMode = SpawnMode::FixedInterval;
      LoadFormation(GenerateRandomAttack(size));
      break;
    case AttackType::BlockShippingLane:
      break;
  }
}

std::string AIAttackWave::GenerateRandomAttack(int formationSize) {
  std::string_view prefix;
  // The upper bound is left out, so 0, 1 and 2 can come up. The drawn kind replaces attackType, so
  // a later configuration keeps it and does not draw again.
  switch (engine::World::Get().random().Range(0, 3)) {
    case 0:
      prefix = kCargoLiftPrefix;
      attackType = AttackType::CargoLift;
      objectiveSource = ObjectiveSource::UseMissionManager;
      break;
    case 1:
      prefix = kBoardingPrefix;
      attackType = AttackType::Boarding;
      objectiveSource = ObjectiveSource::UseMissionManager;
      break;
    default:
      prefix = kAttackPrefix;
      attackType = AttackType::AttackPlayer;
      objectiveSource = ObjectiveSource::PlayerIsObjective;
      break;
  }
  InitializeObjectives();
  std::string path = PathFor(prefix, formationSize);
  engine::log::Warning("generate random prefab name: {}", path);
  return path;
}

void AIAttackWave::LoadFormation(const std::string& path) {
  engine::SceneObject* found =
      engine::Resources::TemplateExists(path) ? engine::Resources::LoadTemplate(path) : nullptr;
  // The template must carry a Formation, since spawning works from its positions. On failure the
  // previous template is dropped as well, so that no formation from an earlier configuration stays
  // in use.
  if (!found || !found->GetComponent<Formation>()) {
    engine::log::Error("{}: no formation template at {}", object().name(), path);
    formationPrefab = nullptr;
    return;
  }
  formationPrefab = found;
}

}  // namespace game
