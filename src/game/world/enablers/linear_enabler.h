#pragma once

// Shows a value from 0 to 100 on an ordered row of segment objects by switching them on and
// off: at once (`Display`), counted up one segment at a time (`CountUp`), or moved segment by
// segment towards a value that changes every frame (`LiveUpdate`). Bars, star rows and
// countdowns on the screen are built from it.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class LinearEnabler : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> gameObjects;  ///< The segments, in order.
  float inputValue = 0;                                       ///< The value shown now, 0..100.
  float timeStep = 0;  ///< Seconds between two segments of an animation.
  bool ignoreTimeScale = false;
  bool disableAllAtStart = true;
  float lastUpdateTimeStamp = 0;

  float percentagePerUnit() const { return _percentagePerUnit; }
  float previousInputValue() const { return _previousInputValue; }

  void Display(int newInputValue);
  /// Switches every segment off, then lights them one per frame (and time step) up to the value.
  void CountUp(float newInputValue);
  void LiveUpdate(int newInputValue);
  void ResetComponent();
  void DisableAll();
  /// Segment i is on exactly when i × the share of one segment is below `value`.
  void UpdateGameObjects(int value);

  static void Describe(engine::Type<LinearEnabler>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine CountUpArray(float value);
  engine::Routine ContinuousArrayUpdate();
  engine::Routine WaitTimeStep();
  void SetSegment(std::size_t index, bool on);

  float _previousInputValue = 0;
  float _percentagePerUnit = 0;
};

}  // namespace game
