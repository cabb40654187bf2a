/*
 * Works out from a side and the swap preference which of two stick pictures is active.
 * UpdateWidget runs on enabling and on each control manager notice and picks one of the Display
 * methods, which all go through Show.
 */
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
      .Operation("UpdateWidget", &ControllerConfigWidget::UpdateWidget)
      .Operation("DisplayAimOnly", &ControllerConfigWidget::DisplayAimOnly)
      .Operation("DisplayMoveOnly", &ControllerConfigWidget::DisplayMoveOnly)
      .Operation("DisplayNone", &ControllerConfigWidget::DisplayNone)
      .Operation("DisplayBoth", &ControllerConfigWidget::DisplayBoth);
}
REGISTER_COMPONENT(ControllerConfigWidget, engine::Component);

void ControllerConfigWidget::OnEnable() {
  DisplayNone();
  ControlManager::OnControlManagerUpdated.Add(this, &ControllerConfigWidget::UpdateWidget);
  UpdateWidget();
}

void ControllerConfigWidget::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &ControllerConfigWidget::UpdateWidget);
}

// A display chosen through this or a sibling operation lasts only until the next UpdateWidget,
// which decides afresh.
void ControllerConfigWidget::DisplayAimOnly() {
  Show(DisplayState::DisplayingAimOnly, true, false);
}

void ControllerConfigWidget::DisplayMoveOnly() {
  Show(DisplayState::DisplayingMoveOnly, false, true);
}

void ControllerConfigWidget::DisplayNone() { Show(DisplayState::DisplayingNone, false, false); }

void ControllerConfigWidget::DisplayBoth() { Show(DisplayState::DisplayingBoth, true, true); }

// The one place that writes displayState and both pictures, so they change together. A missing
// picture is skipped, but the state is still set.
void ControllerConfigWidget::Show(DisplayState state, bool aim, bool move) {
  displayState = state;
  if (aimController) aimController->SetActive(aim);
  if (moveController) moveController->SetActive(move);
}

void ControllerConfigWidget::UpdateWidget() {
  ControlManager* controls = GameSystems::instance ? GameSystems::ControlManager() : nullptr;
  // Without a control manager the sticks count as not swapped, which puts the aim on the left.
  const bool swapped = controls && controls->m_prefersSwappedControllerPositionsForCurrentScheme;
  // With swapped true, Left gives false and shows the speed stick, while Right gives true and
  // shows the aim. For Both the result is not used, since that case is tested first below.
  const bool aimHere =
      controllerPositionToDisplay == ControllerPositionToDisplay::Left ? !swapped : swapped;
  // Both ignores the swap as well as displayAim and displayMove. On a single side, a false flag
  // leaves the side empty instead of showing the other stick.
  if (controllerPositionToDisplay == ControllerPositionToDisplay::Both)
    DisplayBoth();
  else if (aimHere)
    displayAim ? DisplayAimOnly() : DisplayNone();
  else
    displayMove ? DisplayMoveOnly() : DisplayNone();
}

}  // namespace game
