/*
 * Each frame turns the z of the player's vehicle into a difficulty level held between the two
 * bounds. The vehicle reference is renewed whatever the method, but the level is worked out for
 * one method only.
 */
#include "game/level/builder/level_difficulty_system.h"

#include "engine/scene/field_codec.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"

namespace game {

void LevelDifficultySystem::Describe(engine::Type<LevelDifficultySystem>& type) {
  type.Field("method", &LevelDifficultySystem::method, "only DistanceBased changes the level")
      .Field("currentDifficultyLevel", &LevelDifficultySystem::currentDifficultyLevel)
      .Field("minDifficultyLevel", &LevelDifficultySystem::minDifficultyLevel)
      .Field("maxDifficultyLevel", &LevelDifficultySystem::maxDifficultyLevel);
}
REGISTER_COMPONENT(LevelDifficultySystem, engine::Component);

void LevelDifficultySystem::Update() {
  const LevelManager* manager = LevelSystems::LevelManager();
  // Outside Ingame the last known vehicle stays in use.
  if (manager && manager->levelState == LevelState::Ingame)
    _playerVehicleTransform = PlayerScript::CurrentPlayerVehicleObject();
  if (method != DifficultyMethod::DistanceBased) return;
  const engine::SceneObject* vehicle = _playerVehicleTransform.TryGet();
  // Cut to whole units, then divided: z 1234.9 gives 12, and z 80 gives 0, which the default
  // minimum lifts to 1. Without a vehicle the present level is kept but still bounded.
  const int level =
      vehicle ? static_cast<int>(vehicle->position().z) / kUnitsPerLevel : currentDifficultyLevel;
  // Tested one bound after the other, so that bounds authored the wrong way round still give
  // a level rather than undefined behaviour.
  currentDifficultyLevel = level < minDifficultyLevel   ? minDifficultyLevel
                           : level > maxDifficultyLevel ? maxDifficultyLevel
                                                        : level;
}

}  // namespace game
