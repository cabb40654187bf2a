#pragma once

// An action that fades a panel of widgets to an alpha and is ready when the fade ends; a panel
// faded out completely is switched off. Each time its state is entered anew the panel starts
// again from `fromAlpha`.

#include "engine/scene/ref.h"
#include "game/level/actions/state_action.h"

namespace engine {
class UIPanel;
}

namespace game {

class TweenCanvasWidgetAlpha : public StateAction {
 public:
  engine::Ref<engine::UIPanel> target;
  float duration = 0;  ///< Seconds of the fade.
  float fromAlpha = 0;
  float targetAlpha = 1;
  bool disableWidgetIfHidden = true;  ///< Switch the panel off when faded to exactly 0.

  void Execute() override;

  static void Describe(engine::Type<TweenCanvasWidgetAlpha>& type);

 protected:
  void OnEnable() override;

 private:
  /// Its own reset, apart from the runner's: the panel back at `fromAlpha`.
  void ResetToStart();
  void FadeFinished();
};

}  // namespace game
