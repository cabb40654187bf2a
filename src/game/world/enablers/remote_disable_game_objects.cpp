/*
 * OnEnable, OnDisable and the timer routine all act through RemoteEnable, which walks the list and
 * skips empty references. Mode None reacts to neither event, leaving direct calls and the named
 * operation.
 */
#include "game/world/enablers/remote_disable_game_objects.h"

#include "engine/scene/field_codec.h"

namespace game {

void RemoteDisableGameObjects::Describe(engine::Type<RemoteDisableGameObjects>& type) {
  type.Field("enablingMode", &RemoteDisableGameObjects::enablingMode)
      .Field("function", &RemoteDisableGameObjects::function)
      .Field("delayTime", &RemoteDisableGameObjects::delayTime, "game seconds")
      .Field("remoteGameObjects", &RemoteDisableGameObjects::remoteGameObjects)
      .Operation("RemoteEnable", &RemoteDisableGameObjects::RemoteEnable);
}
REGISTER_COMPONENT(RemoteDisableGameObjects, engine::Component);

void RemoteDisableGameObjects::OnEnable() {
  if (enablingMode == Mode::OnEnable || enablingMode == Mode::Both) RemoteEnable(false);
  if (enablingMode == Mode::Timer) StartRoutine(DisableAfterDelay());
}

void RemoteDisableGameObjects::OnDisable() {
  if (enablingMode == Mode::Both) RemoteEnable(true);
}

engine::Routine RemoteDisableGameObjects::DisableAfterDelay() {
  co_await engine::Seconds(delayTime);
  RemoteEnable(false);
}

void RemoteDisableGameObjects::RemoteEnable(bool state) {
  for (const auto& remote : remoteGameObjects) {
    engine::SceneObject* target = remote.TryGet();
    if (!target) continue;
    // Toggle ignores the state argument and inverts each object by itself, so one on and one off
    // become off and on. In mode Both, disabling inverts them again, which restores the earlier
    // states if nothing else changed them.
    target->SetActive(function == Function::Toggle ? !target->activeSelf() : state);
  }
}

}  // namespace game
