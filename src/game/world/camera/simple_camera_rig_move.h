#pragma once

// Moves a camera rig in a straight line while it is ready: the whole rig, its camera alone, or
// the mount that carries the camera.

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/world/transforms/simple_move.h"

namespace game {

class CameraRig;

enum class SimpleCameraRigMoveTarget { Rig = 0, CameraOnly = 1, Mount = 2 };
ENUM_NAMES(SimpleCameraRigMoveTarget, Rig, CameraOnly, Mount);

class SimpleCameraRigMove : public SimpleMove {
 public:
  using MoveTarget = SimpleCameraRigMoveTarget;

  MoveTarget moveTarget = MoveTarget::Rig;

  static void Describe(engine::Type<SimpleCameraRigMove>& type);

 protected:
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  void Move();

  engine::Ref<CameraRig> cameraRig;
  engine::Ref<engine::SceneObject> m_targetTransform;
};

}  // namespace game
