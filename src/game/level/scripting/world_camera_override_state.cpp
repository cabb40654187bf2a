/*
 * Polls the camera rig of the override camera each frame and changes the parent machine's state
 * the first time the rig is ready. The references are looked up once at creation, and a flag
 * cleared at each enabling keeps Update from moving on twice.
 */
#include "game/level/scripting/world_camera_override_state.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/ui/screens/world_camera_override.h"
#include "game/world/camera/camera_rig.h"

namespace game {

void WorldCameraOverrideState::Describe(engine::Type<WorldCameraOverrideState>& type) {
  type.Field("stateChangeFunction", &WorldCameraOverrideState::stateChangeFunction,
             "only OnOverrideCameraBecameActive moves on by itself")
      .Operation("ChangeState", &WorldCameraOverrideState::ChangeState);
}
REGISTER_COMPONENT(WorldCameraOverrideState, engine::Component);

void WorldCameraOverrideState::OnCreate() {
  m_stateMachine = GetComponentInParent<GameObjectStateMachine>();
  // The rig is reached through the override on this object and its camera. If a link is missing,
  // m_cameraRig stays empty and Update never moves on.
  const WorldCameraOverride* override = GetComponent<WorldCameraOverride>();
  engine::SceneObject* camera = override ? override->overrideCamera.TryGet() : nullptr;
  m_cameraRig = camera ? camera->GetComponent<CameraRig>() : nullptr;
}

void WorldCameraOverrideState::OnEnable() { m_stateChaneExectued = false; }

void WorldCameraOverrideState::Update() {
  if (m_stateChaneExectued ||
      stateChangeFunction != StateChangeFunction::OnOverrideCameraBecameActive)
    return;
  if (m_cameraRig && m_cameraRig->isReady) ChangeState();
}

// Also registered as an operation, which is the way on for the other two stateChangeFunction
// values, as Update ignores them. The flag is set first, so Update stays quiet afterwards.
void WorldCameraOverrideState::ChangeState() {
  m_stateChaneExectued = true;
  if (GameObjectStateMachine* machine = m_stateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
