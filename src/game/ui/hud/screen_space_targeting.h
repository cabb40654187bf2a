#pragma once

// The lock zone of the aiming HUD: a zone on the screen that collects the level objects whose
// indicator frames slide into it, picks the one nearest the camera of those whose frame is shown
// and that no scenery hides, and says which object the guns lock on to.
// The player's targeting reads it in the screen-space targeting mode.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class UiCollider;
}  // namespace engine

namespace game {

class GamePlayStatsScript;

class ScreenSpaceTargeting : public engine::Component {
 public:
  bool debug = false;       ///< Log what enters and leaves the zone.
  bool targetLock = false;  ///< An object is locked this frame.
  /// The locked object, or none; it carries `TargetingProperties`.
  engine::Ref<engine::SceneObject> closestObject;
  /// Level objects whose indicators overlap the zone, in order of entry.
  std::vector<engine::Ref<engine::SceneObject>> objectsWithinLockZone;
  std::uint32_t rayCastLayerMask = 0;  ///< Layers that block the line to the object.

  void OnZoneEnter(engine::UiCollider& collider);
  void OnZoneExit(engine::UiCollider& collider);
  void OnRemoveLevelObjectFromGame(engine::SceneObject* sender, GamePlayStatsScript* stats);

  static void Describe(engine::Type<ScreenSpaceTargeting>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnGameSystemsReady();
  bool InZone(const engine::SceneObject& object) const;
  bool FrameShown(const engine::SceneObject& object) const;
  void ForgetFrames(const engine::SceneObject* object);
  engine::SceneObject* NearestInSight() const;
  bool LineIsBlocked(const engine::SceneObject& target) const;

  engine::Ref<engine::Camera> worldCamera_;
  // Each object in the zone with the frames that brought it there: a frame faded out (its object
  // not targetable now, or out of view) marks nothing the player can see.
  std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<engine::UiCollider>>> frames_;
  bool listening_ = false;
};

}  // namespace game
