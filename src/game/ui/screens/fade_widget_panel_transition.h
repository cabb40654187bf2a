#pragma once

// The full-screen fade that covers a screen change and a world-camera change: a panel with one
// sprite that fills the screen. The component steps the panel's alpha itself on real time, so a
// fade also runs while the game is paused, and nothing else may animate that panel.

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace engine {
class UIPanel;
class UISprite;
}  // namespace engine

namespace game {

class FadeWidgetPanelTransition : public engine::Component {
 public:
  enum class State { PanelIsHidden, PanelIsFadingIn, PanelIsFullyVisible, PanelIsFadingOut };

  /// The colour every fade of the game uses: a very dark blue.
  static constexpr engine::Color kFadeColor{0, 0.06f, 0.13f, 1};

  State state = State::PanelIsHidden;

  /// Covers the screen over `duration` real seconds; `callback` when fully covered. A new fade
  /// drops the callback of the one it interrupts, even when it brings none: that one no longer
  /// ends as its caller asked. Each callback runs once.
  void FadeIn(float duration, engine::Color color, std::function<void()> callback);
  void FadeOut(float duration, std::function<void()> callback);
  bool TransitionIsVisible() const { return state != State::PanelIsHidden; }
  bool InProgress() const {
    return state == State::PanelIsFadingIn || state == State::PanelIsFadingOut;
  }
  float alpha() const;

  static void Describe(engine::Type<FadeWidgetPanelTransition>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void SetAlpha(float value);
  void Finish(State finalState, float finalAlpha);

  engine::UIPanel* panel_ = nullptr;
  engine::UISprite* sprite_ = nullptr;
  std::function<void()> onFinishedCallback_;
  float duration_ = 0;
};

ENUM_NAMES(FadeWidgetPanelTransition::State, PanelIsHidden, PanelIsFadingIn, PanelIsFullyVisible,
           PanelIsFadingOut);

}  // namespace game
