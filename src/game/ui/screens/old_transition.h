#pragma once

// The earlier full-screen fade, of the same shape as the change fade (a panel with one sprite
// that fills the screen) but played by the tweens of its object rather than stepped by itself.
// It fades out each time it is switched on. The screens use the newer fade; this one is kept for
// scenes that were built with it.

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class UISprite;
}

namespace game {

class UITweenController;

class OldTransition : public engine::Component {
 public:
  enum class State { Hidden = 0, FadingIn = 1, Visible = 2, FadingOut = 3 };

  /// Real seconds of the fade-out that every enabling starts.
  static constexpr float kFadeOutOnEnableSeconds = 5;

  bool debug = false;
  State state = State::Hidden;
  bool transitionIsVisible = false;
  bool inProgress = false;

  /// Covers the screen in `color` over `duration` seconds, then calls `callback` (when given,
  /// else the one stored last).
  void FadeIn(float duration, engine::Color color, std::function<void()> callback);
  /// Uncovers the screen over `duration` seconds, then calls `callback` (none when not given).
  void FadeOut(float duration, std::function<void()> callback);

  static void Describe(engine::Type<OldTransition>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void FadeInFinished();
  void FadeOutFinished();
  // Plays the tweens forwards or backwards over `duration`; `finished` comes when that play ends.
  void Play(float duration, bool forward, void (OldTransition::*finished)());

  engine::Ref<UITweenController> m_uiTweenController;
  engine::Ref<engine::UISprite> sprite_;
  std::function<void()> onFinishedCallback_;
};

ENUM_NAMES(OldTransition::State, Hidden, FadingIn, Visible, FadingOut);

}  // namespace game
