#pragma once

// One side of the screen in the control pane's stick picture: it shows the aim stick or the
// speed stick, whichever the player has on that side, or both for a picture of the two.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class ControllerConfigWidget : public engine::Component {
 public:
  enum class DisplayState {
    DisplayingNone = 0,
    DisplayingAimOnly = 1,
    DisplayingMoveOnly = 2,
    DisplayingBoth = 3
  };
  enum class ControllerPositionToDisplay { Left = 0, Right = 1, Both = 2 };

  DisplayState displayState = DisplayState::DisplayingNone;
  ControllerPositionToDisplay controllerPositionToDisplay = ControllerPositionToDisplay::Left;
  bool displayAim = true;
  bool displayMove = true;
  engine::Ref<engine::SceneObject> aimController;   ///< The aim stick's picture.
  engine::Ref<engine::SceneObject> moveController;  ///< The speed stick's picture.

  void UpdateWidget();
  void DisplayAimOnly();
  void DisplayMoveOnly();
  void DisplayNone();
  void DisplayBoth();

  static void Describe(engine::Type<ControllerConfigWidget>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(DisplayState state, bool aim, bool move);
};

ENUM_NAMES(ControllerConfigWidget::DisplayState, DisplayingNone, DisplayingAimOnly,
           DisplayingMoveOnly, DisplayingBoth);
ENUM_NAMES(ControllerConfigWidget::ControllerPositionToDisplay, Left, Right, Both);

}  // namespace game
