/*
 * Fills a pop-up list from the control manager and hands the picked name back to it.
 * ControlPaneSetting decides when ReadContent runs, while picks arrive through the list's
 * OnChanged.
 */
#include "game/frontend/controls/choose_controller.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_popup_list.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void ChooseController::Describe(engine::Type<ChooseController>& type) {
  type.Operation("ReadContent", &ChooseController::ReadContent);
}
REGISTER_COMPONENT(ChooseController, engine::Component);

void ChooseController::OnCreate() {
  if (engine::UIPopupList* list = object().GetComponent<engine::UIPopupList>()) {
    list_ = *list;
    list->OnChanged.Add(this, &ChooseController::Selected);
  }
}

void ChooseController::ReadContent() {
  ControlManager* controls = GameSystems::ControlManager();
  if (!controls || !list_) return;
  list_->items = controls->controllersOnCurrentVehicle;
  list_->SetValue(controls->currentVehicleControllerName);
  // Raised last, so a change notice from SetValue during the first fill is not taken for a pick.
  componentIsReady = true;
}

void ChooseController::Selected(const std::string& name) {
  // Until one ReadContent has got through, changes of the list are dropped.
  if (!componentIsReady) return;
  if (ControlManager* controls = GameSystems::ControlManager())
    controls->SelectControllerByName(name);
}

}  // namespace game
