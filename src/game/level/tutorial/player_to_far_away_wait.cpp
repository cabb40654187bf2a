/*
 * Trigger events only record whether the player's helicopter is in the zone, and the physics step
 * turns that flag into a top speed for the lead. The flag starts false, so the lead is held to 100
 * until the helicopter first enters.
 */
#include "game/level/tutorial/player_to_far_away_wait.h"

#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

namespace {
// Walks from the collider's object up through its parents until it meets the vehicle's object.
// With no current vehicle nothing matches, and the events leave the flag alone.
bool IsPlayerVehicle(const engine::Collider& collider) {
  const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  if (!vehicle) return false;
  // A collider of the helicopter may sit on a child of its object.
  for (const engine::SceneObject* at = &collider.object(); at; at = at->parent())
    if (at == &vehicle->object()) return true;
  return false;
}
}  // namespace

void PlayerToFarAwayWait::Describe(engine::Type<PlayerToFarAwayWait>& type) {
  type.Field("waypointAI", &PlayerToFarAwayWait::waypointAI, "the lead");
}
REGISTER_COMPONENT(PlayerToFarAwayWait, engine::Component);

void PlayerToFarAwayWait::OnTriggerEnter(engine::Collider& other) {
  engine::log::Info("OnTriggerEnter: game object that entered:{}", other.object().name());
  if (IsPlayerVehicle(other)) _playerIsClose = true;
}

void PlayerToFarAwayWait::OnTriggerExit(engine::Collider& other) {
  engine::log::Info("OnTriggerExit: game object that exited:{}", other.object().name());
  if (IsPlayerVehicle(other)) _playerIsClose = false;
}

void PlayerToFarAwayWait::PhysicsStep() {
  // The limit is written again every step, so a maximum set elsewhere on this lead lasts no longer
  // than the next step.
  if (WaypointAI* lead = waypointAI.TryGet())
    lead->SetMaximumVelocity(_playerIsClose ? kTopSpeedPlayerClose : kTopSpeedPlayerAway);
}

}  // namespace game
