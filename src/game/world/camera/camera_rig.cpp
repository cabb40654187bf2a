/*
 * Takes a camera from switched off to ready and then on, setting its far clip and audio listener
 * on the way. OnEnable turns the camera off and keeps its listener for later. EnableRig starts two
 * routines that meet at isReady: one sets it after the delay, the other polls it each frame and
 * then runs the callback. SetCameraActive is called by that second routine or from outside, and
 * settles the far clip before it touches the camera's enabled state.
 */
#include "game/world/camera/camera_rig.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/world/camera/audio_listener_controller.h"
#include "game/world/camera/camera_draw_distance_setting.h"

namespace game {

namespace {

// Where exponential fog leaves about 1/527 of the view: e^-6.2659 per unit of density.
constexpr float kExponentialFogReach = 6.2659016f;
// The far clip of a scene whose fog sets no limit.
constexpr float kUnfoggedFarClip = 50000;

// Fog of no density hides nothing: the reach would be infinite, or negative.
float ExponentialReach(float density) {
  // A density of 0.01 reaches about 627 units, which SetCameraActive stretches to about 2087.
  return density > 0 ? kExponentialFogReach / density : kUnfoggedFarClip;
}

}  // namespace

void CameraRig::Describe(engine::Type<CameraRig>& type) {
  type.Field("delay", &CameraRig::delay, "seconds")
      .Field("autoEnableCameraWhenReady", &CameraRig::autoEnableCameraWhenReady)
      .Field("adjustDrawDistanceBasedOnFog", &CameraRig::adjustDrawDistanceBasedOnFog)
      .Field("camera", &CameraRig::camera)
      .Field("mount", &CameraRig::mount)
      .Operation("SetCameraActive", &CameraRig::SetCameraActive)
      .Operation("ReadyRig", &CameraRig::ReadyRig);
}
REGISTER_COMPONENT(CameraRig, engine::Component);

bool CameraRig::IsCameraActive() const {
  const engine::Camera* own = camera.TryGet();
  return own && own->enabled();
}

void CameraRig::OnEnable() {
  isReady = false;
  engine::Camera* own = camera.TryGet();
  if (!own) return;
  own->SetEnabled(false);
  m_cameraAudioListener = own->GetComponent<engine::AudioListener>();
  if (engine::AudioListener* listener = m_cameraAudioListener.TryGet()) listener->SetEnabled(false);
  if (!mount) mount = &own->object();
}

void CameraRig::EnableRig(std::function<void()> callback) {
  // Cleared first, so that a rig left ready by an earlier call goes through its preparation again.
  isReady = false;
  // This call is virtual: an override has to get isReady set in the end, or the routine started
  // below polls forever and the callback never runs.
  ReadyRig();
  StartRoutine(WaitForRigToBeReady(std::move(callback)));
}

void CameraRig::ReadyRig() { StartRoutine(FakeRigReadyWait()); }

engine::Routine CameraRig::FakeRigReadyWait() {
  co_await engine::Seconds(delay);
  isReady = true;
  co_await engine::NextFrame();
}

engine::Routine CameraRig::WaitForRigToBeReady(std::function<void()> callback) {
  while (!isReady) co_await engine::NextFrame();
  // The camera comes on before the callback, which can therefore rely on it being active.
  if (autoEnableCameraWhenReady) SetCameraActive(true);
  if (callback) callback();
}

void CameraRig::SetCameraActive(bool isActive) {
  engine::Camera* own = camera.TryGet();
  if (!own) {
    // With no camera to switch, turning off deactivates the whole object, and turning on does
    // nothing.
    if (!isActive) {
      object().SetActive(false);
      isReady = false;
    }
    return;
  }
  if (adjustDrawDistanceBasedOnFog) {
    const CameraDrawDistanceSetting* setting = CameraDrawDistanceSetting::Instance.TryGet();
    // The far clip is assigned afresh before the factor is applied, so repeated calls do not
    // compound it: linear fog that ends at 1000 gives 3330 every time.
    own->farClip = setting ? setting->farClipPlane : CalulateFogBasedFarClipPlane();
    own->farClip *= kDrawDistanceFactor;
    engine::log::Info("Camera Draw Distance Set to: {}", own->farClip);
  }
  own->SetEnabled(isActive);
  if (isActive) OnCameraSwitchedOn();
  if (engine::AudioListener* listener = m_cameraAudioListener.TryGet()) {
    if (isActive)
      AudioListenerController::EnableWorldAudioLister(listener);
    else
      AudioListenerController::DisableWorldAudioLister(listener);
  }
}

float CameraRig::CalulateFogBasedFarClipPlane() const {
  const engine::Fog& fog = engine::RenderSettings::Active().fog;
  engine::log::Info("CalculateFogBasedFarClipPlane: {}", engine::EnumName(fog.mode));
  switch (fog.mode) {
    case engine::FogMode::Linear:
      return fog.end;
    case engine::FogMode::Exponential:
      return ExponentialReach(fog.density);
    case engine::FogMode::ExponentialSquared:
      engine::log::Error(
          "CalculateFogBasedFarClipPlane ExponentialSquared not supported using, exp");
      return ExponentialReach(fog.density);
  }
  // Reached by a mode that matches none of the cases; the caller's factor turns it into 166500.
  return kUnfoggedFarClip;
}

}  // namespace game
