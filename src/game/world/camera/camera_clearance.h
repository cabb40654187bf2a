#pragma once

// Keeps the player's camera out of solid things. The rig puts the camera at its place behind the
// helicopter; when land, a hull, a crate or ice (or a `CameraObstacle`) stands between that place
// and the helicopter, the camera is drawn in along the line to the helicopter until it stands in
// front of it, never nearer than `closestDistance`, and never below `lowestHeight` while the
// helicopter is above it. Drawn in, it comes in at once, so that no picture shows the inside of a
// wall; once the line is clear it waits `holdSeconds` and eases back out, so that a line that
// grazes an edge does not make the camera pump. Only the camera's place changes: its rig has
// already turned it toward the helicopter, along the very line it moves on.
//
// It acts on every physics step after the rig has placed the camera, so it comes after the rig
// among its object's components, and it casts one sphere each step.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CameraRig;

class CameraClearance : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> focus;  ///< What the camera looks at and is drawn toward.
  glm::vec3 focusOffset{0};                ///< The point on `focus`, in its frame.
  float radius = 1.5f;                     ///< Units the camera keeps from any surface.
  std::uint32_t layerMask = 1;             ///< The layers that block the camera's view.
  float closestDistance = 16;  ///< Units: nearer, the helicopter would fill the picture.
  float lowestHeight = 2;      ///< World height the camera keeps above the sea.
  float holdSeconds = 0.4f;    ///< Drawn in, it stays so long after the line is clear.
  float returnSeconds = 1.2f;  ///< The time it takes to ease back out, all but the last 4 %.

  /// Units the camera stands nearer to the focus than its rig put it; 0 when not drawn in.
  float pulledIn() const { return m_pull; }

  static void Describe(engine::Type<CameraClearance>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  /// The farthest the camera may stand from `from` along `direction`, up to `distance`.
  float ClearDistance(glm::vec3 from, glm::vec3 direction, float distance) const;
  void EaseOut(float wanted, float dt);

  engine::Ref<CameraRig> m_rig;
  float m_pull = 0;       // units drawn in
  float m_pullSpeed = 0;  // units per second, while easing out
  float m_hold = 0;       // seconds still held in
};

}  // namespace game
