#pragma once

// Keeps its object on whichever camera rig carries the main camera now: rain, snow or spray
// that must stay round the view.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
}

namespace game {

class CameraRig;

class MainCameraAttachment : public engine::Component {
 public:
  bool attachOnlyToPlayerCamera = false;  ///< Skips rigs on `playerLayer`.
  int playerLayer = 11;

  bool attached() const { return m_attached; }

  void AttachToMainCamera();

  static void Describe(engine::Type<MainCameraAttachment>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Routine WaitForMainCamera();

  engine::Ref<CameraRig> m_attachedCameraRig;
  engine::Ref<engine::Camera> m_currentCamera;
  bool m_attached = false;
};

}  // namespace game
