#pragma once

// Fills a slider or progress bar up to a target value over time: the progress map draws its
// path segments with it. An object can be switched on when the target is reached.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class UISliderTween : public engine::Component {
 public:
  float tweenTime = 1;         ///< Seconds for the value to rise by 1.
  float tweenTargetValue = 1;  ///< The value to reach.
  bool tweenOnce = false;      ///< Animate the first request only; later ones jump.
  bool ignoreTimeScale = false;
  engine::Ref<engine::SceneObject> enableWhenDone;  ///< Switched on at the target.
  /// The tween ends once the value is no longer below the target minus this.
  float doneValueThreshold = 1;
  bool hasTweeened = false;

  void Reset();
  void SkipTween();
  void TweenFromBeginning();
  void TweenFromCurrentPos();
  void TweenFromCurrentPos(float newTargetValue);

  static void Describe(engine::Type<UISliderTween>& type);

 private:
  engine::Routine Tween();
  float value() const;
  void SetValue(float value);
};

}  // namespace game
