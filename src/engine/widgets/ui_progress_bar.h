#pragma once

// A `UIProgressBar` shows a value 0..1 by filling its foreground sprite (or stretching it when
// the sprite is not a filled one) and by placing an optional thumb. The value is clamped, and NaN
// reads as 0. With `numberOfSteps` above 1 it snaps to that many evenly spaced values; without,
// it keeps even the tiniest change. A change notifies the change list and `OnChanged` at once,
// only when the value really changed, also when set by code, and never on start or enable;
// `SetValueSilently` changes it without telling anyone.

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

class UIProgressBar : public Component {
 public:
  Ref<SceneObject> foreground;  ///< A sprite filled or stretched to the value.
  Ref<SceneObject> thumb;       ///< Moved along the bar to the value.
  int numberOfSteps = 0;
  Callbacks onChange;

  Event<float> OnChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);

  static void Describe(Type<UIProgressBar>& type);

 protected:
  void OnEnable() override;
  /// The value as it would be stored: clamped, NaN as 0, snapped to the steps.
  float Normalised(float value) const;

 private:
  void Show();

  float value_ = 0;  // authored as "value"
};

}  // namespace engine
