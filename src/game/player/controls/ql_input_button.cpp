/*
 * Polls a named engine button each frame once the input assistant is ready. Enabling subscribes to
 * device changes and starts a wait; when that ends, the per-device name is looked up, the
 * alternative button is switched on and polling may begin.
 */
#include "game/player/controls/ql_input_button.h"

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/routine.h"
#include "game/player/devices/engine_input_assistant.h"

namespace game {

void QLInputButton::OnEnable() {
  EngineInputAssistant::OnEngineInputDevicesChanged.Add(
      this, &QLInputButton::OnEngineInputDevicesChanged);
  StartRoutine(WaitForInputAssistant());
}

engine::Routine QLInputButton::WaitForInputAssistant() {
  co_await engine::Until([] {
    EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet();
    return assistant && assistant->IsReady();
  });
  // The handler does nothing while there is no assistant, so the name is looked up here by hand
  // instead of waiting for the next device change.
  OnEngineInputDevicesChanged();
  if (QLButton* alt = altButton.TryGet()) alt->object().SetActive(true);
  m_initialized = true;
}

void QLInputButton::OnEngineInputDevicesChanged() {
  EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet();
  if (!deviceName.empty() && assistant)
    m_mappedInputButtonName = assistant->GetMappedInputName(buttonName, deviceName);
}

void QLInputButton::Update() {
  if (!m_initialized) return;
  // With no input system the button reads as released and does not keep its last state.
  m_isPressed = engine::Input::Exists() && engine::Input::Get().GetButton(buttonName);
}

void QLInputButton::OnDisable() {
  EngineInputAssistant::OnEngineInputDevicesChanged.Remove(
      this, &QLInputButton::OnEngineInputDevicesChanged);
  if (QLButton* alt = altButton.TryGet()) alt->object().SetActive(false);
}

void QLInputButton::Describe(engine::Type<QLInputButton>& type) {
  type.Field("deviceName", &QLInputButton::deviceName)
      .Field("buttonName", &QLInputButton::buttonName)
      .Field("displayName", &QLInputButton::displayName);
}
REGISTER_COMPONENT(QLInputButton, QLButton);

}  // namespace game
