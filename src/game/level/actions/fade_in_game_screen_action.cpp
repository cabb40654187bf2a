/*
 * Runs the in-game screen's transition from a routine: Execute starts Fade, Fade waits for the
 * screen and hands it a callback, and the callback moves the action to Executed.
 */
#include "game/level/actions/fade_in_game_screen_action.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/in_game_screen.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void FadeInGameScreenAction::Describe(engine::Type<FadeInGameScreenAction>& type) {
  type.Field("mode", &FadeInGameScreenAction::mode, "FadeOut covers the view, FadeIn clears it")
      .Field("skipTween", &FadeInGameScreenAction::skipTween, "at once");
}
REGISTER_COMPONENT(FadeInGameScreenAction, StateAction);

void FadeInGameScreenAction::Execute() {
  // A repeat during or after the fade is ignored until the status is back at NotStarted.
  if (state != State::NotStarted) return;
  if (object().active())
    StartRoutine(Fade());
  else
    engine::log::Error("FadeInGameScreenAction on : {} Requires gameobjects to be enabled",
                       object().name());
}

engine::Routine FadeInGameScreenAction::Fade() {
  ChangeState(State::InProgress);
  // The calls below dereference the screen without a check, so they rely on this wait for one that
  // exists and is active.
  co_await engine::Until([] {
    const InGameScreenObject* screen = InGameScreen();
    return screen && screen->object().active();
  });
  const float seconds = skipTween ? 0 : kFadeSeconds;
  // The callback may come after this action is gone, so it holds a Ref and tests it.
  auto finished = [self = engine::Ref<FadeInGameScreenAction>(this)] {
    if (self) self->FadeFinished();
  };
  if (mode == Mode::FadeOut)
    InGameScreen()->ShowCameraChangeTransition(seconds, finished);
  else
    InGameScreen()->HideTransition(seconds, finished);
  co_await engine::NextFrame();
}

void FadeInGameScreenAction::FadeFinished() {
  // If the action was reset during the fade, the late callback finds NotStarted and changes
  // nothing.
  if (state == State::InProgress) ChangeState(State::Executed);
}

}  // namespace game
