/*
 * Gives a unit a new route and new motion settings in a routine: the old waypoints are cleared,
 * the new ones and the flags are written, the top speed is taken from the remote settings if they
 * hold one, and the unit is initialised. Throttle and departure follow once the unit reports
 * itself initialised. The action completes after that.
 */
#include "game/level/actions/setup_waypoint_ai_action.h"

#include <algorithm>
#include <cctype>

#include "engine/math/number_text.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/services/i_remote_settings.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {
// A value no remote setting holds: the key is absent when it comes back.
constexpr const char* kAbsent =
    "\x01"
    "absent";
}  // namespace

void SetupWaypointAIAction::Describe(engine::Type<SetupWaypointAIAction>& type) {
  using A = SetupWaypointAIAction;
  type.Field("newMode", &A::newMode)
      .Field("moveShipToFirstWaypointAtStart", &A::moveShipToFirstWaypointAtStart)
      .Field("slowDownToStandStillAtEnd", &A::slowDownToStandStillAtEnd)
      .Field("continueForwardAfterLastWaypoint", &A::continueForwardAfterLastWaypoint)
      .Field("sendUnitEnroute", &A::sendUnitEnroute, "start the unit moving once set up")
      .Field("applyThrottleLevel", &A::applyThrottleLevel)
      .Field("newThrottleLevel", &A::newThrottleLevel, "share of the top speed")
      .Field("newTopSpeed", &A::newTopSpeed, "replaced by the remote value when there is one")
      .Field("newTurningSpeed", &A::newTurningSpeed)
      .Field("newAcceleration", &A::newAcceleration)
      .Field("waypointAI", &A::waypointAI, "the unit to set up")
      .Field("newWaypoints", &A::newWaypoints, "the new route");
}
REGISTER_COMPONENT(SetupWaypointAIAction, StateAction);

bool SetupWaypointAIAction::IsCargoShip() const {
  return waypointAI && waypointAI->GetComponent<CargoShip>() != nullptr;
}

void SetupWaypointAIAction::Execute() { StartRoutine(SetUpUnit()); }

// Returns the key and hands the unit part back through the argument for the caller's log line. An
// object named Tug1 in a level with the id L2 gives L2_AI_UNIT_SPEED_TUG1; a cargo ship there
// gives L2_AI_UNIT_SPEED_CARGOSHIP whatever its object is called, so the cargo ships of a level
// share one key.
std::string SetupWaypointAIAction::RemoteTopSpeedKey(std::string& unitPart) const {
  if (IsCargoShip()) {
    unitPart = "CARGOSHIP";
  } else {
    // Dereferences the unit, relying on SetUpUnit to have checked the reference first.
    unitPart = waypointAI->object().name();
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF.
    std::transform(unitPart.begin(), unitPart.end(), unitPart.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  const GameManager* game = GameSystems::GameManager();
  return (game ? game->currentLevelID : std::string()) + "_AI_UNIT_SPEED_" + unitPart;
}

// Writes the override into newTopSpeed itself, so the authored value is gone from this instance
// and later runs start from the overridden one.
void SetupWaypointAIAction::TakeRemoteTopSpeed() {
  std::string unitPart;
  const std::string key = RemoteTopSpeedKey(unitPart);
  const IRemoteSettings* remote = DependencyLocator::Has<IRemoteSettings>()
                                      ? DependencyLocator::Get<IRemoteSettings>()
                                      : nullptr;
  // A missing settings service yields the same marker as an absent key, so both keep the current
  // speed.
  const std::string value = remote ? remote->GetString(key, kAbsent) : kAbsent;
  if (value == kAbsent) {
    engine::log::Info("no remote settings for: {}", key);
    return;
  }
  // Text that does not parse as a number counts as 0.
  newTopSpeed = engine::ParseFloat(value).value_or(0);
  engine::log::Info("Overriding Top Speed to: {} for: {}", newTopSpeed, unitPart);
}

engine::Routine SetupWaypointAIAction::SetUpUnit() {
  ChangeState(State::InProgress);
  WaypointAI* unit = waypointAI.TryGet();
  if (!unit) co_return;
  unit->ClearWaypoints();
  std::vector<engine::SceneObject*> route;
  route.reserve(newWaypoints.size());
  for (const engine::Ref<engine::SceneObject>& waypoint : newWaypoints)
    route.push_back(waypoint.TryGet());
  unit->AddWaypoints(route);
  unit->slowDownToStandStillAtEnd = slowDownToStandStillAtEnd;
  unit->continueForwardAfterLastWaypoint = continueForwardAfterLastWaypoint;
  unit->moveShipToFirstWaypointAtStart = moveShipToFirstWaypointAtStart;
  unit->mode = newMode;
  // Must come before SetMaximumVelocity, which is passed the field this call may overwrite.
  TakeRemoteTopSpeed();
  unit->SetMaximumVelocity(newTopSpeed);
  unit->turningSpeed = newTurningSpeed;
  unit->SetAcceleration(newAcceleration);
  // Called after the route, mode and motion settings are in place, so that initialisation works
  // from the new values.
  unit->Initialize();
  // From here on the reference is used instead of the raw pointer, because the unit may go away
  // while the routine is suspended.
  co_await engine::Until([this] { return waypointAI && waypointAI->initialized; });
  if (applyThrottleLevel) waypointAI->targetThrottleLevel = newThrottleLevel;
  if (sendUnitEnroute) waypointAI->Enroute();
  ChangeState(State::Executed);
}

}  // namespace game
