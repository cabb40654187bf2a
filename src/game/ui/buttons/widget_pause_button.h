#pragma once

// The HUD's pause button: it comes into view a moment after play begins, once the level allows
// pausing, and pauses the level when clicked.

#include "engine/scene/routine.h"
#include "game/player/controls/ql_button.h"

namespace game {

class WidgetPauseButton : public QLButton {
 public:
  float acceptInputDealyAfterEnteringIngame = 1;  ///< Game seconds before it shows.
  bool _isPressed = false;                        ///< Held down by the player now.

  void CallPauseLevelOnLevelManager();
  /// The interface reports the press and the release.
  void OnPress(bool pressed) { _isPressed = pressed; }

  static void Describe(engine::Type<WidgetPauseButton>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowWhenPauseIsAllowed();
};

}  // namespace game
