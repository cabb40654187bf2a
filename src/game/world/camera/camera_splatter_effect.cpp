/*
 * Spawns spray from a single routine while the parent rig is enabled, ready and has its camera on.
 * Update starts that routine when ShouldEmit holds and none is marked as running; Reset stops it
 * and destroys the elements listed in emittedSplatter. The two sides meet at m_isEmittingSplatter,
 * which the routine raises and which both its normal end and Reset lower.
 */
#include "game/world/camera/camera_splatter_effect.h"

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/world/camera/camera_rig.h"

namespace game {

namespace {

constexpr float kSprayBandHeight = 0.5f;  // of the viewport, from the bottom
constexpr int kSprayTurns = 180;          // whole degrees, 0..179

}  // namespace

void CameraSplatterEffect::Describe(engine::Type<CameraSplatterEffect>& type) {
  using C = CameraSplatterEffect;
  type.Field("GUISplatterEffectPrefab", &C::GUISplatterEffectPrefab, "template")
      .Field("splatterinterval", &C::splatterinterval, "seconds")
      .Field("clearSplatterOnCameraDisable", &C::clearSplatterOnCameraDisable)
      .Operation("StartEmittingSplatter", &C::StartEmittingSplatter)
      .Operation("Reset", &C::Reset);
}
REGISTER_COMPONENT(CameraSplatterEffect, GUIElementSpawnerBaseClass);

void CameraSplatterEffect::OnEnable() {
  m_camerRig = GetComponentInParent<CameraRig>();
  Reset();
}

void CameraSplatterEffect::OnDisable() {
  if (clearSplatterOnCameraDisable) Reset();
}

bool CameraSplatterEffect::ShouldEmit() const {
  const CameraRig* rig = m_camerRig.TryGet();
  return rig && rig->enabled() && rig->isReady && rig->IsCameraActive();
}

bool CameraSplatterEffect::ShouldStop() const {
  const CameraRig* rig = m_camerRig.TryGet();
  // A camera that is merely switched off is no reason to stop here: EmitSplatter then leaves its
  // loop by itself, and the spray already on screen stays.
  return m_isEmittingSplatter && (!rig || !rig->isReady);
}

void CameraSplatterEffect::Update() {
  if (!IsAttached()) return;
  if (ShouldEmit() && !m_isEmittingSplatter)
    StartEmittingSplatter();
  else if (ShouldStop() && clearSplatterOnCameraDisable)
    Reset();
}

void CameraSplatterEffect::StartEmittingSplatter() { StartRoutine(EmitSplatter()); }

engine::Routine CameraSplatterEffect::EmitSplatter() {
  engine::Random& random = engine::World::Get().visualRandom();
  while (ShouldEmit()) {
    m_isEmittingSplatter = true;
    // The wait comes before the spawn, so the first element appears one interval after the start.
    co_await engine::Seconds(splatterinterval);
    engine::SceneObject* prefab = GUISplatterEffectPrefab.TryGet();
    // A missing template or a halted clock skips this round only; the loop tests ShouldEmit and
    // waits again.
    if (!prefab || engine::Time::timeScale() <= 0) continue;
    const float x = random.Range(0.0f, 1.0f);
    const float y = random.Range(0.0f, kSprayBandHeight);
    const int turn = random.Range(0, kSprayTurns);
    if (engine::SceneObject* spray = InstantiateGUIElement(
            *prefab, {x, y, 0}, engine::AngleAxis(static_cast<float>(turn), {0, 0, 1}), true))
      emittedSplatter.emplace_back(spray);
  }
  m_isEmittingSplatter = false;
}

void CameraSplatterEffect::Reset() {
  StopAllRoutines();
  // The stopped routine cannot lower the flag itself, and Update would not start a new one while
  // it is up.
  m_isEmittingSplatter = false;
  for (const auto& entry : emittedSplatter)
    if (engine::SceneObject* spray = entry.TryGet()) DestroyGUIElement(*spray);
  emittedSplatter.clear();
}

}  // namespace game
