/*
 * Finds the ship's systems among its children, then on enabling fills loading slots with randomly
 * chosen crates and sorts the slots into usable and empty ones. The crates on board sit in one
 * list, from which the cargo level is recounted after each unloading; the usable slots sit in
 * another, from which they are lent out at random and to which they are returned. The found
 * references are only filled in by `Initialize()`, so it has to run before the switches can reach
 * their systems; a switch whose system is absent does nothing to it. Boarding is not stored here
 * but read from the objective target's state.
 */
#include "game/world/ships/cargo_ship.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/world/cargo/cargo_slot.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/scene/parent_game_object.h"
#include "game/world/ships/collision_based_velocity_controller.h"
#include "game/world/ships/enemy_near_warning.h"
#include "game/world/ships/waypoint_ai_path_scanner.h"

namespace game {

namespace {

constexpr int kNavmeshCheckInterval = 10;  // frames
constexpr float kDeckRayStartBelowSlot = 50;
constexpr float kDeckRayLength = 350;

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

}  // namespace

// The references that `Initialize()` looks up are left out of this list, apart from
// `cargoObjectHierarchy`, whose configured value serves when the ship has no "CargoObjects" child.
void CargoShip::Describe(engine::Type<CargoShip>& type) {
  type.Field("cargoLevel", &CargoShip::cargoLevel, "percent of capacity")
      .Field("boardingTime", &CargoShip::boardingTime, "seconds")
      .Field("useRadar", &CargoShip::useRadar)
      .Field("useDynamicSpeed", &CargoShip::useDynamicSpeed)
      .Field("updateNavmesh", &CargoShip::updateNavmesh)
      .Field("displayGUIWidget", &CargoShip::displayGUIWidget)
      .Field("enableWakes", &CargoShip::enableWakes)
      .Field("enableLanterns", &CargoShip::enableLanterns)
      .Field("alwaysUpdateNavmesh", &CargoShip::alwaysUpdateNavmesh)
      .Field("cargoPlacementRaycastMask", &CargoShip::cargoPlacementRaycastMask, "layer bits")
      .Field("capacity", &CargoShip::capacity, "crates for 100 percent")
      .Field("cargoObjectPrefabs", &CargoShip::cargoObjectPrefabs, "crate templates")
      .Field("loadingSlots", &CargoShip::loadingSlots)
      .Field("cargoObjectHierarchy", &CargoShip::cargoObjectHierarchy)
      .Field("wakesGameObject", &CargoShip::wakesGameObject)
      .Field("lanternsGameObject", &CargoShip::lanternsGameObject)
      .Operation("Initialize", &CargoShip::Initialize)
      .Operation("UpdateCargoLevelCounter", &CargoShip::UpdateCargoLevelCounter);
}
REGISTER_COMPONENT(CargoShip, LevelObjectBaseClass);

// A ship without a stop-boarding target counts as not boarded.
bool CargoShip::boardedByPirates() const {
  const StopBoardingObjectiveTarget* target = _stopBoardingObjectiveTarget.TryGet();
  return target && target->objectiveTargetState == ObjectiveState::Failed;
}

void CargoShip::OnCreate() {
  targetingAndDestruction = true;
  // Another object may have asked for an objective or set the dynamic speed before this runs, and
  // both of those initialize the ship on demand.
  if (!m_initialized) Initialize();
}

// The flag is cleared first and set last, so `initialized()` reports true only when every lookup
// has been made. Missing children leave their references empty, and the code that uses them tests
// for that.
void CargoShip::Initialize() {
  m_initialized = false;
  engine::SceneObject& ship = object();
  if (engine::SceneObject* crates = ship.FindChild("CargoObjects")) cargoObjectHierarchy = crates;
  systems = ship.FindChild("Systems");
  if (engine::SceneObject* scanner = ship.FindChild("Systems/PathScanner"))
    radar = scanner->GetComponent<WaypointAIPathScanner>();
  navMeshUpdater = ship.FindChild("Systems/NavmeshUpdater");
  playerObjectiveTargets = ship.FindChild("PlayerObjectiveTargets");
  m_enemyNearWarning = ship.GetComponentInChildren<EnemyNearWarning>();

  if (const engine::SceneObject* targets = playerObjectiveTargets.TryGet()) {
    for (PlayerObjectiveTarget* target :
         targets->GetComponentsInChildren<PlayerObjectiveTarget>()) {
      // Compares the targets themselves, not their names, so running `Initialize()` again does not
      // add a target twice. `emplace` keeps the first entry under a name, so a second target with
      // the same name is not stored.
      const bool known = std::any_of(playObjTargets.begin(), playObjTargets.end(),
                                     [&](const auto& entry) { return entry.second == target; });
      if (!known) playObjTargets.emplace(target->name(), target);
    }
    _stopBoardingObjectiveTarget = targets->GetComponentInChildren<StopBoardingObjectiveTarget>();
  }
  m_dynamicCargoShipSpeed = ship.GetComponent<CollisionBasedVelocityController>();
  m_propulsion = ship.GetComponent<SimplePropulsion>();
  // Has to follow the lookups above, because it reads both the updater and the enemy warning.
  UpdateNavmeshUpdaterState();
  m_initialized = true;
}

void CargoShip::UpdateNavmeshUpdaterState() {
  engine::SceneObject* updater = navMeshUpdater.TryGet();
  if (!updater) return;
  const EnemyNearWarning* warning = m_enemyNearWarning.TryGet();
  // Without a warning component no AI counts as near, so the updater then runs only if
  // `alwaysUpdateNavmesh` is set. With `updateNavmesh` alone it follows the warning on and off.
  const bool aiNearby = warning && warning->AnyAIUnitsNearby();
  updater->SetActive(alwaysUpdateNavmesh || (updateNavmesh && aiNearby));
}

void CargoShip::Update() {
  // The check is spaced out over frames, so the updater may react some frames after AI units come
  // near or leave.
  if (m_interwalUpdateHelper.ShoudlWeExecuteThisFrameForInterwal(kNavmeshCheckInterval))
    UpdateNavmeshUpdaterState();
}

void CargoShip::OnEnable() {
  LoadInitialCargo();
  // Applies the stored choice at each enabling; `SetDynamicSpeedActiveState()` writes the same
  // field, so a later change is kept.
  if (CollisionBasedVelocityController* governor = m_dynamicCargoShipSpeed.TryGet())
    governor->SetEnabled(useDynamicSpeed);
}

// The ray covers the stretch from 50 to 400 units below the slot: for a slot at height 400 it
// starts at 350 and ends at 0. Only layers in `cargoPlacementRaycastMask` can stop it.
glm::vec3 CargoShip::DeckPointBelow(const engine::SceneObject& slot) const {
  const glm::vec3 start = slot.position() - glm::vec3(0, kDeckRayStartBelowSlot, 0);
  if (auto hit =
          engine::Physics::Raycast(start, {0, -1, 0}, kDeckRayLength, cargoPlacementRaycastMask))
    return hit->point;
  engine::log::Error("CargoShip {}: no deck below loading slot {}", name(), slot.name());
  return start;
}

// With ten slots the count is `cargoLevel` / 10; the share per slot is a whole percentage, so
// other slot counts load fewer crates (twelve slots at 100 percent load 8).
void CargoShip::LoadInitialCargo() {
  const int slotCount = static_cast<int>(loadingSlots.size());
  // Guards the division when there are no slots; the count then comes out as 0.
  const int wholePercentPerSlot = slotCount > 0 ? 100 / slotCount : 0;
  const float sharePerSlot = static_cast<float>(wholePercentPerSlot) / 100.0f;
  // Halves go to the even number: with ten slots a level of 85 gives 8.5 and so 8 crates, while 95
  // gives 9.5 and so 10.
  int count = static_cast<int>(engine::RoundHalfEven(cargoLevel * sharePerSlot));
  // The count indexes `loadingSlots` below, so it must not exceed their number. With five slots
  // the share is 0.20, so a level of 100 gives 20 and is cut to 5.
  count = std::clamp(count, 0, slotCount);
  // With no templates there is nothing to draw from, and the random index below would have an
  // empty range.
  if (count > 0 && cargoObjectPrefabs.empty()) {
    engine::log::Warning("CargoShip {}: no crate templates, so no cargo is loaded", name());
    count = 0;
  } else if (slotCount == 0 && cargoLevel > 0) {
    engine::log::Warning("CargoShip {}: no loading slots, so no cargo is loaded", name());
  }
  // Holds the planned count; a crate that cannot be made below does not lower it.
  initalNumberOfCargoObjects = count;

  engine::Random& random = engine::World::Get().random();
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* slot = loadingSlots[i].TryGet();
    if (!slot) continue;
    // Each slot draws anew, so the same template can be used for several crates.
    const auto& prefab =
        cargoObjectPrefabs[random.Range(0, static_cast<int>(cargoObjectPrefabs.size()))];
    if (!prefab) continue;
    engine::SceneObject* crate =
        InstantiateLevelObject(*prefab, DeckPointBelow(*slot), slot->rotation());
    if (!crate) continue;
    if (engine::SceneObject* hold = cargoObjectHierarchy.TryGet()) crate->SetParent(hold);
    // The crate is recorded twice, in the ship's list for the cargo level and in its slot for
    // lifters that take it from there.
    m_cargoObjects.emplace_back(crate);
    if (CargoSlot* cargoSlot = slot->GetComponent<CargoSlot>()) cargoSlot->FillSlot(crate);
  }
  // Must come before the sorting below, which tells usable slots from empty ones by whether they
  // are active.
  for (int i = count; i < slotCount; ++i)
    if (engine::SceneObject* slot = loadingSlots[i].TryGet()) slot->SetActive(false);

  m_unusedLoadingSlots.clear();
  for (const auto& slot : loadingSlots) {
    if (!slot) continue;
    if (slot->activeSelf())
      m_unusedLoadingSlots.push_back(slot);
    else
      m_emptyCargoSlots.push_back(slot);
  }
  // Removes the slots only after the loop above has finished, since erasing while iterating would
  // invalidate its iterator.
  std::erase_if(loadingSlots, [&](const auto& slot) {
    return std::find(m_emptyCargoSlots.begin(), m_emptyCargoSlots.end(), slot) !=
           m_emptyCargoSlots.end();
  });
}

// Looks in the map first and falls back to a child of that name, which also finds targets that
// were not there when the map was filled. A name that is in the map is answered from it alone.
PlayerObjectiveTarget* CargoShip::GetPlayerObjectiveByName(const std::string& name) {
  if (!m_initialized) Initialize();
  if (auto found = playObjTargets.find(name); found != playObjTargets.end())
    return found->second.TryGet();
  const engine::SceneObject* targets = playerObjectiveTargets.TryGet();
  if (!targets) return nullptr;
  const engine::SceneObject* child = targets->FindChild(name);
  return child ? child->GetComponent<PlayerObjectiveTarget>() : nullptr;
}

// Takes crates in reverse loading order. An entry whose crate no longer exists is dropped as well,
// and the caller then gets none.
engine::SceneObject* CargoShip::UnloadOneCargoObject() {
  engine::SceneObject* crate = nullptr;
  if (!m_cargoObjects.empty()) {
    crate = m_cargoObjects.back().TryGet();
    m_cargoObjects.pop_back();
  }
  UpdateCargoLevelCounter();
  return crate;
}

engine::SceneObject* CargoShip::UnloadCargoObjectFromSlot(engine::SceneObject& slot) {
  CargoSlot* cargoSlot = slot.GetComponent<CargoSlot>();
  engine::SceneObject* crate = cargoSlot ? cargoSlot->FetchCargoObject() : nullptr;
  if (crate) {
    // A crate without this component stays where it is in the hierarchy.
    if (ParentGameObject* parenting = crate->GetComponent<ParentGameObject>()) parenting->Parent();
    std::erase(m_cargoObjects, engine::Ref<engine::SceneObject>(crate));
  }
  // Has to follow the erase, since the level is counted from the list: with a capacity of 10,
  // going from 10 crates to 9 gives 90.
  UpdateCargoLevelCounter();
  m_emptyCargoSlots.emplace_back(&slot);
  return crate;
}

void CargoShip::LoadCargoObjectIntoSlot(engine::SceneObject*, engine::SceneObject*, bool) {}

// Taking the slot off the list keeps two callers from being given the same one; it comes back
// through `ReleaseLoadingSlot()`. The caller passed in has no influence on the choice.
engine::SceneObject* CargoShip::RequestLoadingSlot(engine::SceneObject*) {
  if (m_unusedLoadingSlots.empty()) return nullptr;
  const int index =
      engine::World::Get().random().Range(0, static_cast<int>(m_unusedLoadingSlots.size()));
  engine::SceneObject* slot = m_unusedLoadingSlots[index].TryGet();
  m_unusedLoadingSlots.erase(m_unusedLoadingSlots.begin() + index);
  return slot;
}

// Release a slot once per request: the list is not checked for duplicates, and a slot entered
// twice could be lent to two callers.
void CargoShip::ReleaseLoadingSlot(engine::SceneObject* slot) {
  if (slot) m_unusedLoadingSlots.emplace_back(slot);
}

// Multiplying before the integer division keeps the percentage, which is rounded down: 2 crates of
// 3 give 66. Loading does not call this, so the configured level stands until the first recount.
void CargoShip::UpdateCargoLevelCounter() {
  const int crates = static_cast<int>(m_cargoObjects.size());
  // A whole percentage, as the counter shows it.
  const int wholePercent = crates == 0 || capacity == 0 ? 0 : crates * 100 / capacity;
  cargoLevel = static_cast<float>(wholePercent);
}

void CargoShip::SetDynamicSpeedActiveState(bool active) {
  // Without this an early call would find no speed governor and only store the flag.
  if (!m_initialized) Initialize();
  useDynamicSpeed = active;
  if (CollisionBasedVelocityController* governor = m_dynamicCargoShipSpeed.TryGet())
    governor->SetEnabled(active);
}

// The flag is stored even when there is no scanner to switch.
void CargoShip::SetRadarActiveState(bool active) {
  useRadar = active;
  WaypointAIPathScanner* scanner = radar.TryGet();
  if (!scanner) return;
  if (active) {
    scanner->SetEnabled(true);  // switched off by an earlier stop
    scanner->StartScan();
  } else {
    scanner->StopScan();
  }
}

void CargoShip::SetWakesActiveState(bool active) {
  enableWakes = active;
  if (engine::SceneObject* wakes = wakesGameObject.TryGet()) wakes->SetActive(active);
}

void CargoShip::SetLanternsActiveState(bool active) {
  enableLanterns = active;
  if (engine::SceneObject* lanterns = lanternsGameObject.TryGet()) lanterns->SetActive(active);
}

// Unlike the other switches this one leaves no field behind, so the state lives only in the
// propulsion component.
void CargoShip::SetEngineState(bool running) {
  if (SimplePropulsion* propulsion = m_propulsion.TryGet()) propulsion->SetEnabled(running);
}

}  // namespace game
