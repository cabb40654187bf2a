/*
 * Runs one target of a timed aiming exercise. OnEnable looks up the player's targeting component
 * and the target's properties, and Update works from those two references: it unlocks the target,
 * adds up the time it stays selected, then hides it and messages the parent. A helicopter that is
 * replaced later is not picked up until the next enabling.
 */
#include "game/level/tutorial/aim_target.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/player/player_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

void AimTarget::Describe(engine::Type<AimTarget>& type) {
  type.Field("aimTarget", &AimTarget::aimTarget, "carries the target's TargetingProperties")
      .Field("targetLockTime", &AimTarget::targetLockTime, "game seconds in the sights")
      .Field("waypointAI", &AimTarget::waypointAI, "the lead");
}
REGISTER_COMPONENT(AimTarget, engine::Component);

void AimTarget::OnEnable() {
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  _playerTargetingSystem =
      vehicle ? vehicle->GetComponentInChildren<PlayerTargeting>(true) : nullptr;
  engine::SceneObject* target = aimTarget.TryGet();
  _targetingProperties = target ? target->GetComponent<TargetingProperties>() : nullptr;
  // Not lockable until the lead heads for it.
  if (TargetingProperties* properties = _targetingProperties.TryGet())
    properties->targetIsActive = false;
}

void AimTarget::Update() {
  TargetingProperties* properties = _targetingProperties.TryGet();
  if (!properties) return;
  // Nothing here takes the flag back when the lead moves on to another waypoint; only OnEnable
  // clears it.
  if (waypointAI && waypointAI->currentWayPoint.TryGet() == aimTarget.TryGet())
    properties->targetIsActive = true;
  const PlayerTargeting* targeting = _playerTargetingSystem.TryGet();
  const bool inSights = targeting && targeting->targetProperties.TryGet() == properties;
  // The time must be unbroken: with a targetLockTime of 2, holding for 1.5 seconds, slipping off
  // for a frame and holding for 1.5 more does not finish it.
  _currentTime = inSights ? _currentTime + engine::Time::frameTime() : 0;
  if (!inSights || _alreadyTargeted || _currentTime <= targetLockTime) return;
  _alreadyTargeted = true;
  aimTarget->SetActive(false);
  if (engine::SceneObject* parent = object().parent()) parent->Send("ChangeState");
}

}  // namespace game
