#pragma once

// A scene object that carries one world camera and gets itself ready before that camera is
// switched on. Screens ask a rig to get ready (`EnableRig`) and, once it calls back, switch the
// old rig's camera off and the new one's on (`SetCameraActive`), which also sets the far clip
// plane from the level's draw distance or fog and hands the world audio listener over.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioListener;
class Camera;
}  // namespace engine

namespace game {

class CameraRig : public engine::Component {
 public:
  /// The far clip plane is this many times the level's draw distance or fog distance.
  static constexpr float kDrawDistanceFactor = 3.33f;

  float delay = 0;  ///< Seconds the base rig takes to get ready.
  bool autoEnableCameraWhenReady = false;
  bool adjustDrawDistanceBasedOnFog = true;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SceneObject> mount;  ///< Carries the camera; its own object by default.
  bool isReady = false;

  bool IsCameraActive() const;

  /// Gets the rig ready and calls `callback` once, in the frame it is seen ready (never within
  /// this call).
  void EnableRig(std::function<void()> callback);
  virtual void ReadyRig();
  void SetCameraActive(bool isActive);
  /// The far clip distance that the active scene's fog suggests.
  float CalulateFogBasedFarClipPlane() const;

  static void Describe(engine::Type<CameraRig>& type);

 protected:
  void OnEnable() override;

  /// Called once the rig's camera has been switched on, before any picture shows it: a rig
  /// that moves only in physics steps would otherwise be drawn once from where it last stood.
  virtual void OnCameraSwitchedOn() {}

  engine::Routine FakeRigReadyWait();
  engine::Routine WaitForRigToBeReady(std::function<void()> callback);

  engine::Ref<engine::AudioListener> m_cameraAudioListener;
};

}  // namespace game
