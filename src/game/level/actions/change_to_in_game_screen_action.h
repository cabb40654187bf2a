#pragma once

// An action that brings up the in-game screen and is ready once it shows and its transition
// is over. It acts only from not started; leaving its state re-arms the screen change.

#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class ChangeToInGameScreenAction : public StateAction {
 public:
  bool showTransition = false;
  bool enabledOnce = false;  ///< The screen change has been asked for in this entry.

  void Execute() override;

  static void Describe(engine::Type<ChangeToInGameScreenAction>& type);

 protected:
  void OnDisable() override;

 private:
  engine::Routine WaitForScreen();
};

}  // namespace game
