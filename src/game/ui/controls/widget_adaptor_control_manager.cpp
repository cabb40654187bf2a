/*
 * Ties a pop-up list or a slider on the same object to the control manager, as uiWidgetFunction
 * chooses. Start fills the widget at once or through a routine that waits for the game systems.
 * Changes made in the widget come back through the two handlers, which pass them on to the
 * manager. Both handlers and Update do nothing until Fill has set componentIsReady.
 */
#include "game/ui/controls/widget_adaptor_control_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_popup_list.h"
#include "engine/widgets/ui_slider.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void WidgetAdaptorControlManager::Describe(engine::Type<WidgetAdaptorControlManager>& type) {
  type.Field("uiWidgetFunction", &WidgetAdaptorControlManager::uiWidgetFunction)
      .Operation("OnSelectionChange", &WidgetAdaptorControlManager::OnSelectionChange);
}
REGISTER_COMPONENT(WidgetAdaptorControlManager, engine::Component);

void WidgetAdaptorControlManager::OnCreate() {
  if (auto* list = object().GetComponent<engine::UIPopupList>())
    list->OnChanged.Add(this, &WidgetAdaptorControlManager::OnSelectionChange);
  if (auto* slider = object().GetComponent<engine::UISlider>())
    slider->OnChanged.Add(this, &WidgetAdaptorControlManager::OnSliderChange);
}

void WidgetAdaptorControlManager::Start() {
  // dependeciesAreReady starts out false, so unless it has been set before Start the first fill is
  // left to the routine.
  if (dependeciesAreReady)
    Fill();
  else
    StartRoutine(WaitForGameSystems());
}

engine::Routine WidgetAdaptorControlManager::WaitForGameSystems() {
  engine::log::Info("WidgetAdaptorControlManager waiting for the game systems");
  co_await engine::Until([] { return GameSystems::isReady; });
  dependeciesAreReady = true;
  Fill();
}

void WidgetAdaptorControlManager::Fill() {
  ControlManager* controls = GameSystems::ControlManager();
  // Without a control manager the component stays unready.
  if (!controls) return;
  if (uiWidgetFunction == uiWidgetFunctionType::ChangeSensitivity) {
    if (auto* slider = object().GetComponent<engine::UISlider>())
      slider->SetValueSilently(controls->currentVehicleControllerSensitivity);
  } else if (auto* list = object().GetComponent<engine::UIPopupList>()) {
    // The items are replaced before the value is set, so that the current name is set against the
    // new list.
    list->items = controls->GetControllerNameList();
    list->SetValue(controls->currentVehicleControllerName);
  }
  // Set last on purpose: should SetValue report a change during the first fill, OnSelectionChange
  // still finds the flag false and does not send the name back to the manager as if the player had
  // picked it.
  componentIsReady = true;
}

void WidgetAdaptorControlManager::Update() {
  ControlManager* controls = GameSystems::ControlManager();
  if (!componentIsReady || !controls) return;
  // Filled again while it agrees with the control manager, so that it follows a change made
  // elsewhere; while the player is changing it, the manager has the last word.
  auto* list = object().GetComponent<engine::UIPopupList>();
  auto* slider = object().GetComponent<engine::UISlider>();
  // The sensitivity is compared exactly, without a tolerance. A missing widget counts as
  // disagreement, so Fill is not called for it.
  bool agrees = uiWidgetFunction == uiWidgetFunctionType::ChangeSensitivity
                    ? slider && slider->value() == controls->currentVehicleControllerSensitivity
                    : list && list->value() == controls->currentVehicleControllerName;
  if (agrees) Fill();
}

void WidgetAdaptorControlManager::OnSelectionChange(const std::string& selectedItemName) {
  engine::log::Info("WidgetAdaptorControlManager selected {}", selectedItemName);
  ControlManager* controls = GameSystems::ControlManager();
  if (componentIsReady && controls) controls->SelectControllerByName(selectedItemName);
}

void WidgetAdaptorControlManager::OnSliderChange(float value) {
  ControlManager* controls = GameSystems::ControlManager();
  if (componentIsReady && controls) controls->ChangeSensitityOnCurrentController(value);
}

}  // namespace game
