/*
 * Switching on goes through SetRemoteObjectState(true), which also sets m_hasEnabled, so Update
 * acts at most once per enabling. The timer is a stored start time that Update compares with the
 * game clock, and OnDisable clears the flag to arm it again.
 */
#include "game/world/enablers/remote_enable_other_game_object.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void RemoteEnableOtherGameObject::Describe(engine::Type<RemoteEnableOtherGameObject>& type) {
  type.Field("enablingMode", &RemoteEnableOtherGameObject::enablingMode)
      .Field("function", &RemoteEnableOtherGameObject::function)
      .Field("delayTime", &RemoteEnableOtherGameObject::delayTime, "game seconds")
      .Field("remoteGameObjects", &RemoteEnableOtherGameObject::remoteGameObjects)
      .Operation("SetRemoteObjectState", &RemoteEnableOtherGameObject::SetRemoteObjectState);
}
REGISTER_COMPONENT(RemoteEnableOtherGameObject, engine::Component);

void RemoteEnableOtherGameObject::OnEnable() {
  if (enablingMode == Mode::OnEnable || enablingMode == Mode::Both) SetRemoteObjectState(true);
  if (enablingMode == Mode::Timer) m_requestTime = static_cast<float>(engine::Time::gameTime());
}

// The delay is watched whatever the mode, from the last `Timer` enabling (0 before any).
void RemoteEnableOtherGameObject::Update() {
  // Enabled in mode Timer at 12 with a delay of 3, this fires on the first update past 15. A delay
  // of 0 never fires here.
  if (delayTime > 0 && !m_hasEnabled && engine::Time::gameTime() > m_requestTime + delayTime)
    SetRemoteObjectState(true);
}

void RemoteEnableOtherGameObject::OnDisable() {
  if (enablingMode == Mode::Both) SetRemoteObjectState(false);
  m_hasEnabled = false;
}

void RemoteEnableOtherGameObject::SetRemoteObjectState(bool state) {
  // Set for Toggle too; otherwise Update would invert the list again every frame once the delay
  // had passed.
  if (state) m_hasEnabled = true;
  if (function == Function::Toggle)
    ToggleActiveState();
  else
    SetActiveState(state);
}

void RemoteEnableOtherGameObject::SetActiveState(bool isActive) {
  for (const auto& remote : remoteGameObjects)
    if (engine::SceneObject* target = remote.TryGet()) target->SetActive(isActive);
}

void RemoteEnableOtherGameObject::ToggleActiveState() {
  for (const auto& remote : remoteGameObjects)
    if (engine::SceneObject* target = remote.TryGet()) target->SetActive(!target->activeSelf());
}

}  // namespace game
