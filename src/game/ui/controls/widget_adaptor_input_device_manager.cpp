/*
 * Offers the input device manager's names in a pop-up list and passes a picked name, unchanged, to
 * the control manager as the scheme to select. The first fill waits for the game systems; from
 * then on Update fills the list again in each frame.
 */
#include "game/ui/controls/widget_adaptor_input_device_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_popup_list.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/input_device_manager.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

void WidgetAdaptorInputDeviceManager::Describe(
    engine::Type<WidgetAdaptorInputDeviceManager>& type) {
  type.Operation("OnSelectionChange", &WidgetAdaptorInputDeviceManager::OnSelectionChange);
}
REGISTER_COMPONENT(WidgetAdaptorInputDeviceManager, engine::Component);

void WidgetAdaptorInputDeviceManager::OnCreate() {
  if (auto* list = object().GetComponent<engine::UIPopupList>())
    list->OnChanged.Add(this, &WidgetAdaptorInputDeviceManager::OnSelectionChange);
}

void WidgetAdaptorInputDeviceManager::Start() {
  if (dependeciesAreReady)
    Fill();
  else
    StartRoutine(WaitForGameSystems());
}

engine::Routine WidgetAdaptorInputDeviceManager::WaitForGameSystems() {
  engine::log::Info("WidgetAdaptorInputDeviceManager waiting for the game systems");
  co_await engine::Until([] { return GameSystems::isReady; });
  dependeciesAreReady = true;
  Fill();
}

void WidgetAdaptorInputDeviceManager::Fill() {
  InputDeviceManager* devices = GameSystems::InputDeviceManager();
  ControlManager* controls = GameSystems::ControlManager();
  auto* list = object().GetComponent<engine::UIPopupList>();
  // The devices and the list are required, the control manager is not: without it, or without a
  // selected scheme, the items are still renewed and the value stays as it was.
  if (!devices || !list) return;
  list->items = devices->GetInputDeviceNameList();
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (scheme) list->SetValue(scheme->object().name());
  // During the first fill this is still false while SetValue runs, so a change reported from there
  // is not taken for a pick. In later fills it is already true, and such a report would only name
  // the scheme that is selected already.
  componentIsReady = true;
}

void WidgetAdaptorInputDeviceManager::Update() {
  if (componentIsReady) Fill();
}

void WidgetAdaptorInputDeviceManager::OnSelectionChange(const std::string& selectedItemName) {
  engine::log::Info("WidgetAdaptorInputDeviceManager selected {}", selectedItemName);
  ControlManager* controls = GameSystems::ControlManager();
  if (componentIsReady && controls) controls->SelectControlScheme(selectedItemName);
}

}  // namespace game
