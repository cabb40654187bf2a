/*
 * Finds a cargo ship, unless one is already set, and pushes the configured switches to it on
 * enabling. The ship comes either from the active friendlies or from the level hierarchy by name,
 * and is then kept in `targetCargoShip`, which `ApplyConfig()` reads. A search that fails leaves
 * the target empty, so the next enabling searches again.
 */
#include "game/world/ships/cargo_ship_remote.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CargoShipRemote::Describe(engine::Type<CargoShipRemote>& type) {
  using C = CargoShipRemote;
  type.Field("targetCargoShip", &C::targetCargoShip)
      .Field("pickFirstFromLevelStats", &C::pickFirstFromLevelStats)
      .Field("findByName", &C::findByName)
      .Field("cargoShipName", &C::cargoShipName)
      .Field("applyGUIConfig", &C::applyGUIConfig)
      .Field("applyGamePlayConfig", &C::applyGamePlayConfig)
      .Field("applyVisualsConfig", &C::applyVisualsConfig)
      .Field("displayGUIWidget", &C::displayGUIWidget)
      .Field("useRadar", &C::useRadar)
      .Field("useDynamicSpeed", &C::useDynamicSpeed)
      .Field("engineState", &C::engineState)
      .Field("enableWakes", &C::enableWakes)
      .Field("enableLanterns", &C::enableLanterns)
      .Operation("ApplyConfig", &C::ApplyConfig);
}
REGISTER_COMPONENT(CargoShipRemote, engine::Component);

void CargoShipRemote::OnEnable() {
  if (targetCargoShip)
    ApplyConfig();
  else
    StartRoutine(BindCargoship());
}

// The two ways are not combined: when picking from the level stats is chosen, a failure there does
// not lead on to the search by name.
CargoShip* CargoShipRemote::FindShip() const {
  if (pickFirstFromLevelStats) {
    const LevelStats* stats = LevelSystems::LevelStats();
    if (!stats || stats->activeFriendlies.empty()) {
      engine::log::Info(
          "CargoshipRemote on {} pickFirstFromLevelStats Failed as there are no active friendlies",
          name());
      return nullptr;
    }
    // The first friendly with the tag ends the search, even if it has no `CargoShip` component, in
    // which case the result is null.
    for (const auto& friendly : stats->activeFriendlies)
      if (const engine::SceneObject* ship = friendly.TryGet();
          ship && ship->CompareTag("CargoShip"))
        return ship->GetComponent<CargoShip>();
    return nullptr;
  }
  if (findByName && !cargoShipName.empty()) {
    const LevelObjectsHierarchy* hierarchy = LevelObjectsHierarchy::instance.TryGet();
    const engine::SceneObject* ship =
        hierarchy ? hierarchy->object().FindChild(cargoShipName) : nullptr;
    if (!ship) {
      engine::log::Info("CargoshipRemote on {} findByName failed to find Cargoship with name: {}",
                        name(), cargoShipName);
      return nullptr;
    }
    return ship->GetComponent<CargoShip>();
  }
  engine::log::Info("CargoshipRemote on {} Failed to bind Cargoship", name());
  return nullptr;
}

// Makes a single attempt and does not wait for a ship to appear later.
engine::Routine CargoShipRemote::BindCargoship() {
  if (CargoShip* ship = FindShip()) {
    // Must be stored first, because `ApplyConfig()` takes the ship from this field.
    targetCargoShip = ship;
    ApplyConfig();
  }
  co_await engine::NextFrame();
}

// Each group is sent only if its own switch is set; otherwise the ship keeps its values. It can be
// called again after changing the fields.
void CargoShipRemote::ApplyConfig() {
  CargoShip* ship = targetCargoShip.TryGet();
  if (!ship) return;
  if (applyGamePlayConfig) {
    ship->SetRadarActiveState(useRadar);
    ship->SetDynamicSpeedActiveState(useDynamicSpeed);
    ship->SetEngineState(engineState);
  }
  if (applyVisualsConfig) {
    ship->SetWakesActiveState(enableWakes);
    ship->SetLanternsActiveState(enableLanterns);
  }
  // Only a stored flag on the ship, so unlike the calls above it switches no system.
  if (applyGUIConfig) ship->displayGUIWidget = displayGUIWidget;
}

}  // namespace game
