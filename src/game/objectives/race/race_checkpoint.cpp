/*
 * Reports a pass through a race gate to its listeners while the gate is active, and manages the
 * gate's look and size. Creation stores the authored scale and finds the collider and fader that
 * the other methods use. Enabling clears the last pass, restores the starting active state and may
 * refit the size; after that the two tag methods decide whether an entry counts.
 */
#include "game/objectives/race/race_checkpoint.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/world/effects/tween_mesh_renderer_alpha.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr int kFitSteps = 10;
constexpr float kFitStep = 0.1f;

}  // namespace

void RaceCheckpoint::Describe(engine::Type<RaceCheckpoint>& type) {
  type.Field("isActive", &RaceCheckpoint::isActive)
      .Field("coverage", &RaceCheckpoint::coverage, "share of the track, 0..1")
      .Field("index", &RaceCheckpoint::index)
      .Field("activateOnEnable", &RaceCheckpoint::activateOnEnable)
      .Field("disableAfterTrigger", &RaceCheckpoint::disableAfterTrigger)
      .Field("resizeBasedOnEnvironment", &RaceCheckpoint::resizeBasedOnEnvironment)
      .Field("layerMask", &RaceCheckpoint::layerMask, "obstacle layers")
      .Field("isActiveIndicatorMesh", &RaceCheckpoint::isActiveIndicatorMesh)
      .Operation("TagAsActive", &RaceCheckpoint::TagAsActive)
      .Operation("TagAsInActive", &RaceCheckpoint::TagAsInActive);
}
REGISTER_COMPONENT(RaceCheckpoint, engine::Component);

void RaceCheckpoint::OnCreate() {
  // Must hold the unshrunk size: the fit multiplies this value, not the current scale, so repeated
  // enabling does not shrink the gate further.
  m_originalScale = object().localScale();
  m_tweenMeshRenderAlpha = object().GetComponentInChildren<TweenMeshRendererAlpha>(true);
  m_Collider = object().GetComponent<engine::BoxCollider>();
}

void RaceCheckpoint::OnEnable() {
  completed = false;
  isActive = activateOnEnable;
  if (resizeBasedOnEnvironment) ReSizeWithCheckSphere();
}

void RaceCheckpoint::OnTriggerEnter(engine::Collider&) {
  if (!isActive) return;
  // Listeners run before completed is set, so on a first pass they still read false.
  OnCheckpointTriggered.Raise(this);
  if (disableAfterTrigger) object().SetActive(false);
  completed = true;
}

void RaceCheckpoint::TagAsActive() {
  isActive = true;
  if (engine::BoxCollider* volume = m_Collider.TryGet()) volume->SetEnabled(true);
  if (engine::SceneObject* mesh = isActiveIndicatorMesh.TryGet()) mesh->SetActive(true);
}

// Leaves the collider enabled; the isActive test in OnTriggerEnter is what silences the gate.
void RaceCheckpoint::TagAsInActive() {
  isActive = false;
  if (engine::SceneObject* mesh = isActiveIndicatorMesh.TryGet()) mesh->SetActive(false);
}

void RaceCheckpoint::SetOpacity(float opacity) {
  if (TweenMeshRendererAlpha* fader = m_tweenMeshRenderAlpha.TryGet()) {
    // The fader is given the inverse: an opacity of 0.75 arrives as 0.25.
    fader->TweenTo(kFadeSeconds, 1 - opacity);
  }
}

void RaceCheckpoint::ReSizeWithCheckSphere() {
  const float height = m_Collider ? m_Collider->size.y : 0.0f;
  // Stays 1 if all ten sizes, 1.0 down to 0.1, are blocked. With a height of 20 the radii tried
  // are 10, 9, 8 and so on; if 8 is the first clear one, the gate gets 0.8 of its authored scale.
  float fit = 1;
  for (int i = 0; i < kFitSteps; ++i) {
    const float factor = 1 - kFitStep * static_cast<float>(i);
    // Trigger volumes, the gate's own among them, are no obstacles.
    if (!engine::Physics::CheckSphere(object().position(), factor * height * 0.5f, layerMask,
                                      engine::QueryTriggers::Ignore)) {
      fit = factor;
      break;
    }
  }
  object().SetLocalScale(m_originalScale * fit);
}

}  // namespace game
