/*
 * OnEnable works out each segment's share of 100, and the methods that show a value compare
 * against it, so enable the component first, and again after its list changes size. Display
 * switches everything in one call, while CountUp and LiveUpdate start routines. LiveUpdate
 * compares new input with inputValue, and its routine reads that field anew for each segment.
 */
#include "game/world/enablers/linear_enabler.h"

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

namespace {

// Both sides of the count-up comparison go through this, so float noise cannot light a segment:
// 66.0004 becomes 66 and does not exceed a threshold of 66.
float RoundToThousandths(float value) { return engine::RoundHalfEven(value * 1000.0f) / 1000.0f; }

}  // namespace

void LinearEnabler::Describe(engine::Type<LinearEnabler>& type) {
  type.Field("gameObjects", &LinearEnabler::gameObjects)
      .Field("inputValue", &LinearEnabler::inputValue, "0..100")
      .Field("timeStep", &LinearEnabler::timeStep, "seconds")
      .Field("ignoreTimeScale", &LinearEnabler::ignoreTimeScale)
      .Field("disableAllAtStart", &LinearEnabler::disableAllAtStart)
      .Operation("Display", &LinearEnabler::Display)
      .Operation("CountUp", &LinearEnabler::CountUp)
      .Operation("LiveUpdate", &LinearEnabler::LiveUpdate)
      .Operation("ResetComponent", &LinearEnabler::ResetComponent)
      .Operation("DisableAll", &LinearEnabler::DisableAll);
}
REGISTER_COMPONENT(LinearEnabler, engine::Component);

void LinearEnabler::OnEnable() {
  _previousInputValue = 0;
  // In whole numbers, as the segments are counted: three segments are 33 each.
  const int count = static_cast<int>(gameObjects.size());
  // An empty list gives 0 instead of dividing by zero. Seven segments get 14 each, so the last one
  // lights above 84.
  const int wholePercent = count > 0 ? 100 / count : 0;
  _percentagePerUnit = static_cast<float>(wholePercent);
  if (disableAllAtStart) DisableAll();
}

void LinearEnabler::SetSegment(std::size_t index, bool on) {
  // An empty entry is skipped but keeps its place, so the other thresholds do not shift.
  if (engine::SceneObject* segment = gameObjects[index].TryGet()) segment->SetActive(on);
}

void LinearEnabler::DisableAll() {
  for (std::size_t i = 0; i < gameObjects.size(); ++i) SetSegment(i, false);
}

void LinearEnabler::UpdateGameObjects(int value) {
  // The strict comparison keeps all segments off at 0. With three segments, 34 lights two: 0 and
  // 33 are below it, 66 is not.
  for (std::size_t i = 0; i < gameObjects.size(); ++i)
    SetSegment(i, static_cast<float>(i) * _percentagePerUnit < static_cast<float>(value));
}

void LinearEnabler::Display(int newInputValue) {
  UpdateGameObjects(newInputValue);
  inputValue = static_cast<float>(newInputValue);
  lastUpdateTimeStamp =
      static_cast<float>(ignoreTimeScale ? engine::Time::realTime() : engine::Time::gameTime());
}

void LinearEnabler::CountUp(float newInputValue) {
  DisableAll();
  inputValue = newInputValue;
  StartRoutine(CountUpArray(newInputValue));
}

engine::Routine LinearEnabler::WaitTimeStep() {
  if (ignoreTimeScale) {
    const double until = engine::Time::realTime() + timeStep;
    while (engine::Time::realTime() < until) co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(timeStep);
  }
}

engine::Routine LinearEnabler::CountUpArray(float value) {
  const float target = RoundToThousandths(value);
  for (std::size_t i = 0; i < gameObjects.size(); ++i) {
    if (timeStep != 0) co_await WaitTimeStep();
    if (i >= gameObjects.size()) break;  // the list may have been changed meanwhile
    SetSegment(i, target > RoundToThousandths(static_cast<float>(i) * _percentagePerUnit));
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

void LinearEnabler::LiveUpdate(int newInputValue) {
  // An unchanged value returns here, so a caller repeating it every frame does not keep restarting
  // the pass.
  if (static_cast<float>(newInputValue) == inputValue) return;
  _previousInputValue = inputValue;
  inputValue = static_cast<float>(newInputValue);
  StopAllRoutines();
  StartRoutine(ContinuousArrayUpdate());
}

engine::Routine LinearEnabler::ContinuousArrayUpdate() {
  // Runs from the last segment to the first, with k from 1 so that the unsigned index never wraps
  // below 0. Three segments are on above 67, 34 and 1.
  for (std::size_t k = 1; k <= gameObjects.size(); ++k) {
    SetSegment(gameObjects.size() - k,
               inputValue > 100.0f - static_cast<float>(k) * _percentagePerUnit);
    if (timeStep > 0) co_await engine::Seconds(timeStep);
  }
  _previousInputValue = inputValue;
  co_await engine::NextFrame();
}

void LinearEnabler::ResetComponent() {
  inputValue = 0;
  _previousInputValue = 0;
  DisableAll();
}

}  // namespace game
