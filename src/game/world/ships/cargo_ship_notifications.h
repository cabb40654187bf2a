#pragma once

// Turns a cargo ship's events into on-screen notices: the hull being hit, the ship speeding up
// or slowing down, and the player's helicopter coming close enough to collide with it. Hit and
// collision notices each cool down before they can show again.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class CollisionBasedVelocityController;
class CollisionWarning;
class DestructibleObject;
class InstantiateIngameText;

class CargoShipNotifications : public engine::Component {
 public:
  bool plyaerCollisionNotificationEnabled = true;
  engine::Ref<engine::SceneObject> playerCollisionNotificationPrefab;  ///< GUI element template.
  float playerCollisionCooldown = 0;                                   ///< Seconds.
  bool hitNotificationEnabled = true;
  engine::Ref<engine::SceneObject> icebergHitNotificationPrefab;
  float icebergHitCooldown = 0;  ///< Seconds.
  bool slowingDownNotificationEnabled = true;
  engine::Ref<engine::SceneObject> slowingDownNotificationPrefab;
  bool increasingSpeedNotificationEnabled = true;
  engine::Ref<engine::SceneObject> increasingSpeedNotificationPrefab;
  float delay = 0;  ///< Seconds between the event and its notice.

  void OnIcebergHit();
  void OnPlayerCollisionWarning();
  void OnIncreasingSpeed();
  void OnDecreasingSpeed();
  /// After `delay`: the item alone when there is no text, else the text with it as voice-over.
  engine::Routine PlayDelayedNotification(std::string audioItem, std::string text);

  static void Describe(engine::Type<CargoShipNotifications>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine PlayDelayedNotification(engine::Ref<engine::SceneObject> prefab);
  engine::Routine IcebergHitCoolDownTimer();
  engine::Routine PlayerCollisionCoolDownTimer();
  bool HullIntact() const;

  engine::Ref<DestructibleObject> m_hull;
  engine::Ref<CollisionBasedVelocityController> m_speedGovernor;
  engine::Ref<InstantiateIngameText> m_ingameText;
  engine::Ref<CollisionWarning> m_playerCollisionWarning;
  bool _icebergHitCoolDownInProgress = false;
  bool _playerCollisionCoolDownInProgress = false;
};

}  // namespace game
