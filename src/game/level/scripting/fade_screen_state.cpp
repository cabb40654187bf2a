/*
 * Starts one of two screen transitions when enabled and hands it a callback that leads to
 * FadeFinished, which changes the state of the target machine. Control therefore leaves this
 * component between OnEnable and the callback.
 */
#include "game/level/scripting/fade_screen_state.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/in_game_screen.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void FadeScreenState::Describe(engine::Type<FadeScreenState>& type) {
  type.Field("mode", &FadeScreenState::mode, "FadeOut covers the view, FadeIn clears it")
      .Field("skipTween", &FadeScreenState::skipTween, "at once")
      .Field("targetStateMachine", &FadeScreenState::targetStateMachine,
             "moved on when the fade is done");
}
REGISTER_COMPONENT(FadeScreenState, engine::Component);

void FadeScreenState::OnEnable() {
  InGameScreenObject* screen = InGameScreen();
  // Without an in-game screen no transition starts, so no callback comes and the target machine is
  // left alone.
  if (!screen) return;
  const float seconds = skipTween ? 0 : kFadeSeconds;
  // The callback holds a reference it checks rather than a bare `this`, since the component may be
  // gone by the time the transition ends.
  auto finished = [self = engine::Ref<FadeScreenState>(this)] {
    if (self) self->FadeFinished();
  };
  if (mode == Mode::FadeIn)
    screen->HideTransition(seconds, finished);
  else
    screen->ShowCameraChangeTransition(seconds, finished);
}

void FadeScreenState::FadeFinished() {
  if (GameObjectStateMachine* machine = targetStateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
