#pragma once

// Circles a camera rig, or its camera alone, round a centre while the rig is ready, looking at
// the centre unless told not to: the slow orbit of a title or result view.
//
// | operation (by name) | effect        |
// |---------------------|---------------|
// | Start               | orbits again  |
// | Stop                | stops orbiting |

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/world/transforms/simple_move.h"

namespace game {

class CameraRig;

enum class SimpleCameraRigCircularMoveTarget { Rig = 0, CameraOnly = 1 };
ENUM_NAMES(SimpleCameraRigCircularMoveTarget, Rig, CameraOnly);

class SimpleCameraRigCircularMove : public SimpleMove {
 public:
  using MoveTarget = SimpleCameraRigCircularMoveTarget;

  bool startOnEnable = true;
  engine::Ref<engine::SceneObject> lookAtCenter;
  bool disableLookAt = false;
  MoveTarget moveTarget = MoveTarget::Rig;

  void Stop() { SetEnabled(false); }
  void Begin() { SetEnabled(true); }

  static void Describe(engine::Type<SimpleCameraRigCircularMove>& type);

 protected:
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  engine::Ref<CameraRig> cameraRig;
  engine::Ref<engine::SceneObject> _targetTransform;
};

}  // namespace game
