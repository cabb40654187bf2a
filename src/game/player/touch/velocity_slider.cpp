/*
 * Keeps a slider and the current vehicle controller's `inputVelocity` in step, both ways. Moving
 * the slider writes the controller through OnSliderChange; a control manager update reads it back
 * through GetUIContent. Both stay shut until the first GetUIContent sets `componentIsReady`. The
 * controller is looked up afresh each time, so a switch of controller needs no bookkeeping here.
 */
#include "game/player/touch/velocity_slider.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_slider.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/flight/ql_vehicle_controller.h"

namespace game {

namespace {
QLVehicleController* CurrentController() {
  ControlManager* controls = ControlManager::instance.TryGet();
  return controls ? controls->currentVehicleController.TryGet() : nullptr;
}
}  // namespace

void VelocitySlider::OnCreate() {
  _theSlider = GetComponent<engine::UISlider>();
  if (engine::UISlider* slider = _theSlider.TryGet())
    slider->OnChanged.Add(this, &VelocitySlider::OnSliderChanged);
}

void VelocitySlider::OnEnable() {
  ControlManager::OnControlManagerUpdated.Add(this, &VelocitySlider::OnControlManagerUpdated);
  // Before Start has found the dependencies the first read is left to it; later enables refresh a
  // slider that was unsubscribed in between.
  if (dependeciesAreReady) GetUIContent();
}

void VelocitySlider::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &VelocitySlider::OnControlManagerUpdated);
}

void VelocitySlider::Start() {
  if (dependeciesAreReady) {
    _controlManagerUpdated = true;
    GetUIContent();
    return;
  }
  engine::log::Debug("VelocitySlider: dependencies are not ready");
  StartRoutine(WaitForDependencies());
}

engine::Routine VelocitySlider::WaitForDependencies() {
  while (!dependeciesAreReady) {
    if (GameSystems::isReady) {
      engine::log::Debug("VelocitySlider: dependencies found");
      dependeciesAreReady = true;
      // Start runs again, now with the flag set, so it takes its ready branch and starts no
      // further routine.
      Start();
      co_return;
    }
    engine::log::Debug("VelocitySlider: waiting for dependencies");
    co_await engine::NextFrame();
  }
}

void VelocitySlider::GetUIContent() {
  engine::UISlider* slider = _theSlider.TryGet();
  const QLVehicleController* controller = CurrentController();
  if (slider && controller) slider->SetValueSilently(controller->inputVelocity);
  // Set even when no controller was found, so a later update can still fill the slider in.
  componentIsReady = true;
}

void VelocitySlider::OnControlManagerUpdated() {
  if (componentIsReady) GetUIContent();
}

void VelocitySlider::OnSliderChange() {
  // Before the first read, the slider's initial value must not overwrite the controller's speed.
  if (!componentIsReady) return;
  const engine::UISlider* slider = _theSlider.TryGet();
  if (QLVehicleController* controller = CurrentController(); slider && controller)
    controller->inputVelocity = slider->value();
}

void VelocitySlider::Describe(engine::Type<VelocitySlider>& type) {
  type.Operation("OnSliderChange", &VelocitySlider::OnSliderChange);
}
REGISTER_COMPONENT(VelocitySlider, engine::Component);

}  // namespace game
