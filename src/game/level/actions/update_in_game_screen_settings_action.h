#pragma once

// An action that shows or hides the in-game screen's panels: general widgets, texts, vignette,
// on-screen controls and cut-scene texts. By default it leaves only the controls, as a scripted
// sequence wants.

#include "game/level/actions/state_action.h"

namespace game {

class UpdateInGameScreenSettingsAction : public StateAction {
 public:
  bool showGeneralGUI = false;
  bool tweenGeneralGUI = true;
  bool showIngameText = false;
  bool tweenIngameText = true;
  bool showVignette = false;
  bool tweenVignette = true;
  bool showControls = true;
  bool tweenControls = true;
  bool showCutsceneText = false;

  void Execute() override;

  static void Describe(engine::Type<UpdateInGameScreenSettingsAction>& type);
};

}  // namespace game
