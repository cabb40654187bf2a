#pragma once

// The player's target lock. Once per physics step while the player flies it looks for a
// target, first in its primary mode and then in its secondary one: in screen space it asks the
// HUD's lock zone for the closest object inside it, in world space it casts a ray straight
// ahead. The fire controllers fire while it holds a lock, the vehicle hands the locked target
// to the weapons, and the aim scripts turn the guns towards it.

#include <cstdint>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;
class ScreenSpaceTargeting;
class TargetingProperties;

class PlayerTargeting : public engine::Component {
 public:
  enum class TargetingMode { ScreenSpaceOverlap = 0, WorldSpaceRaycast = 1, None = 2 };

  engine::Ref<engine::SceneObject> guiWidget;  ///< The lock zone, made at initialisation.
  bool targetLock = false;                     ///< A valid target is locked in this step.
  glm::vec3 targetCoordinates{0};  ///< The aim point: the ray's hit or the target's position.
  engine::Ref<TargetingProperties> targetProperties;  ///< Empty whenever there is no lock.
  bool debug = false;
  TargetingMode primaryTargetingMode = TargetingMode::ScreenSpaceOverlap;
  TargetingMode secondaryTargetingMode = TargetingMode::ScreenSpaceOverlap;
  engine::Ref<ScreenSpaceTargeting> screenSpaceTargeting;
  std::uint32_t targetingLayers = 0;                 ///< Layers of targetable objects.
  std::uint32_t targetingBlockingLayers = 0;         ///< Layers that hide targets from the ray.
  engine::Ref<engine::SceneObject> guiWidgetPrefab;  ///< Template of the lock zone.
  std::uint32_t _combinedLayerMask = 0;
  float maximumTargetRange = 600;  ///< Units, for the ray and the screen-space lock.
  float sqrMaximumTargetRange = 0;
  engine::Ref<PlayerVehicle> _playerVehicle;
  engine::Ref<engine::SceneObject> _previousTargetGameObject;
  engine::RaycastHit _raycastHit;
  bool m_initialized = false;

  const engine::RaycastHit& targetRayCastHitPoint() const { return _raycastHit; }
  void SetTargetRayCastHitPoint(const engine::RaycastHit& hit) { _raycastHit = hit; }

  void Initialize();
  void UpdateTargeting();
  void WorldSpaceRayCast();
  void ScreenSpaceOverlap();
  static bool CheckIfGameObjectLayerIsInMask(const engine::SceneObject& object, std::uint32_t mask);

  static void Describe(engine::Type<PlayerTargeting>& type);

 protected:
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  void Search(TargetingMode mode);
  /// Fetches the target's properties when the object is new or none are held.
  void TakeOver(engine::SceneObject& target);
  engine::SceneObject* LockZoneParent() const;
};

ENUM_NAMES(PlayerTargeting::TargetingMode, ScreenSpaceOverlap, WorldSpaceRaycast, None);

}  // namespace game
