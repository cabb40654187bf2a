#pragma once

// A state that covers (fade out) or clears (fade in) the in-game view with the screen's
// transition, and moves a target machine on when the transition reports done.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachine;

class FadeScreenState : public engine::Component {
 public:
  enum class Mode { FadeOut = 0, FadeIn = 1 };
  static constexpr float kFadeSeconds = 0.5f;

  Mode mode = Mode::FadeOut;
  bool skipTween = false;                                  ///< The transition takes no time.
  engine::Ref<GameObjectStateMachine> targetStateMachine;  ///< Optional.

  void FadeFinished();

  static void Describe(engine::Type<FadeScreenState>& type);

 protected:
  void OnEnable() override;
};
ENUM_NAMES(FadeScreenState::Mode, FadeOut, FadeIn);

}  // namespace game
