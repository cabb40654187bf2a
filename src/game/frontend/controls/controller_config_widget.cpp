#include "game/frontend/controls/controller_config_widget.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

void ControllerConfigWidget::Describe(engine::Type<ControllerConfigWidget>& type) {
  type.Field("controllerPositionToDisplay", &ControllerConfigWidget::controllerPositionToDisplay)
      .Field("displayAim", &ControllerConfigWidget::displayAim)
      .Field("displayMove", &ControllerConfigWidget::displayMove)
      .Field("aimController", &ControllerConfigWidget::aimController, "the aim stick's picture")
      .Field("moveController", &ControllerConfigWidget::moveController, "the speed stick's picture")
      .Operation("UpdateWidget", &ControllerConfigWidget::UpdateWidget);
}
REGISTER_COMPONENT(ControllerConfigWidget, engine::Component);

void ControllerConfigWidget::OnEnable() {
  Display(DisplayState::DisplayingNone, false, false);
  ControlManager::OnControlManagerUpdated.Add(this, &ControllerConfigWidget::UpdateWidget);
  UpdateWidget();
}

void ControllerConfigWidget::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &ControllerConfigWidget::UpdateWidget);
}

void ControllerConfigWidget::Display(DisplayState state, bool aim, bool move) {
  displayState = state;
  if (aimController) aimController->SetActive(aim);
  if (moveController) moveController->SetActive(move);
}

void ControllerConfigWidget::UpdateWidget() {
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  const bool swapped = controls && controls->m_prefersSwappedControllerPositionsForCurrentScheme;
  const bool aimHere =
      controllerPositionToDisplay == ControllerPositionToDisplay::Left ? !swapped : swapped;
  if (controllerPositionToDisplay == ControllerPositionToDisplay::Both)
    Display(DisplayState::DisplayingBoth, true, true);
  else if (aimHere)
    displayAim ? Display(DisplayState::DisplayingAimOnly, true, false)
               : Display(DisplayState::DisplayingNone, false, false);
  else
    displayMove ? Display(DisplayState::DisplayingMoveOnly, false, true)
                : Display(DisplayState::DisplayingNone, false, false);
}

}  // namespace game
