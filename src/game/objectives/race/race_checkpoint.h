#pragma once

// One gate of a race: a trigger volume that reports the player flying through it while it is
// the active gate, a mesh that fades to show how soon it comes, and a size that can shrink to
// fit between cliffs and masts. `coverage` is the share of the track that the gate accounts
// for, which the race turns into bonus time.

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {
class BoxCollider;
}

namespace game {

class TweenMeshRendererAlpha;

class RaceCheckpoint : public engine::Component {
 public:
  bool isActive = false;   ///< Reports entries only while active.
  bool completed = false;  ///< Passed since it was last enabled.
  float coverage = 0;      ///< Share of the track, 0..1.
  int index = 0;           ///< Position in its race's gate list.
  bool activateOnEnable = true;
  bool disableAfterTrigger = false;  ///< Switch the gate off once passed.
  bool resizeBasedOnEnvironment = false;
  std::uint32_t layerMask = 0;  ///< Layers that count as obstacles for the fit.
  engine::Ref<engine::SceneObject> isActiveIndicatorMesh;

  engine::Event<RaceCheckpoint*> OnCheckpointTriggered;

  engine::Ref<TweenMeshRendererAlpha> m_tweenMeshRenderAlpha;
  engine::Ref<engine::BoxCollider> m_Collider;
  glm::vec3 m_originalScale{1};

  void TagAsActive();
  void TagAsInActive();
  /// Fades the gate to `opacity` (1 fully shown) over a quarter second.
  void SetOpacity(float opacity);
  /// Shrinks the gate in tenths until a sphere of its height touches no obstacle.
  void ReSizeWithCheckSphere();

  static void Describe(engine::Type<RaceCheckpoint>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
