#pragma once

// An action that covers the view with the in-game screen's transition (fade out) or clears it
// (fade in), over half a second or at once, and is ready when the transition reports done. It
// acts only from not started.

#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class FadeInGameScreenAction : public StateAction {
 public:
  enum class Mode { FadeOut = 0, FadeIn = 1 };
  static constexpr float kFadeSeconds = 0.5f;

  Mode mode = Mode::FadeOut;
  bool skipTween = false;  ///< The transition takes no time.

  void Execute() override;

  static void Describe(engine::Type<FadeInGameScreenAction>& type);

 private:
  engine::Routine Fade();
  void FadeFinished();
};
ENUM_NAMES(FadeInGameScreenAction::Mode, FadeOut, FadeIn);

}  // namespace game
