#pragma once

// A state that moves its machine on once the override camera of the world-camera override on
// its object has got ready.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class CameraRig;
class GameObjectStateMachine;

class WorldCameraOverrideState : public engine::Component {
 public:
  enum class StateChangeFunction {
    OnTransitionInProgress = 0,
    OnOverrideCameraBecameActive = 1,
    OnTransitionFinished = 2
  };

  StateChangeFunction stateChangeFunction = StateChangeFunction::OnTransitionInProgress;

  void ChangeState();

  static void Describe(engine::Type<WorldCameraOverrideState>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<GameObjectStateMachine> m_stateMachine;
  engine::Ref<CameraRig> m_cameraRig;
  bool m_stateChaneExectued = false;
};
ENUM_NAMES(WorldCameraOverrideState::StateChangeFunction, OnTransitionInProgress,
           OnOverrideCameraBecameActive, OnTransitionFinished);

}  // namespace game
