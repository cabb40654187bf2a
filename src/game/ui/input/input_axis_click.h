#pragma once

// Clicks its widget when a menu axis (a stick, the arrow keys, a remote) is pushed past a
// threshold in one direction: once per push, and at most once per cool-down of real time, so
// that it also works in the paused menu.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class InputAxisClick : public engine::Component {
 public:
  enum class TriggerDirection { Positive, Negative };

  std::string inputAxisName = "Vertical";
  float inputThreshold = 0.5f;
  TriggerDirection triggerDirection = TriggerDirection::Positive;
  float coolDowmTime = 1;  ///< Real seconds between clicks.

  bool CoolDownInProgress() const;

  static void Describe(engine::Type<InputAxisClick>& type);

 protected:
  void LateUpdate() override;

 private:
  float input_ = 0;
  bool hasBeenTriggered_ = false;
  double timeOfLastClick_ = -1e9;
};

ENUM_NAMES(InputAxisClick::TriggerDirection, Positive, Negative);

/// A menu axis: the control manager's menu input while the game takes input, else the engine's
/// named axis; `last` is kept while the game systems are ready but refuse input.
float ReadMenuAxis(const std::string& axisName, float last);

}  // namespace game
