/*
 * Reads menu axes for the widgets that follow a stick or keys, and turns a push into a click. A
 * click needs both the cool-down to be over and the axis to have come back inside the threshold
 * since the last one.
 */
#include "game/ui/input/input_axis_click.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"

namespace game {

float ReadMenuAxis(const std::string& axisName, float last) {
  if (GameSystems::isReady) {
    if (!GameSystems::AcceptsInput()) return last;
    if (ControlManager* controls = GameSystems::ControlManager()) {
      glm::vec2 menu = controls->GetMenuInput();
      // Any name other than "Horizontal" reads the vertical axis here.
      return axisName == "Horizontal" ? menu.x : menu.y;
    }
  }
  // Reached before the game systems are ready, or when they have no control manager.
  return engine::Input::Exists() ? engine::Input::Get().GetAxis(axisName) : 0;
}

void InputAxisClick::Describe(engine::Type<InputAxisClick>& type) {
  type.Field("inputAxisName", &InputAxisClick::inputAxisName)
      .Field("inputThreshold", &InputAxisClick::inputThreshold)
      .Field("triggerDirection", &InputAxisClick::triggerDirection)
      .Field("coolDowmTime", &InputAxisClick::coolDowmTime, "real seconds between clicks");
}
REGISTER_COMPONENT(InputAxisClick, engine::Component);

bool InputAxisClick::CoolDownInProgress() const {
  return engine::Time::realTime() < timeOfLastClick_ + coolDowmTime;
}

void InputAxisClick::LateUpdate() {
  // The axis is not read during the cool-down, so a return to the centre counts only if it is seen
  // afterwards. A stick let go and pushed again within that time has to be let go once more.
  if (CoolDownInProgress()) return;
  input_ = ReadMenuAxis(inputAxisName, input_);
  if (hasBeenTriggered_) {
    if (std::fabs(input_) < inputThreshold) hasBeenTriggered_ = false;
    return;
  }
  bool pushed = triggerDirection == TriggerDirection::Positive ? input_ > inputThreshold
                                                               : input_ < -inputThreshold;
  if (!pushed) return;
  hasBeenTriggered_ = true;
  object().Send("OnClick");
  timeOfLastClick_ = engine::Time::realTime();
}

}  // namespace game
