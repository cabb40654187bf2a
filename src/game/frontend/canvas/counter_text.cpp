/*
 * Counts down on a label by scheduling its own next step. OnEnable resets the count and shows the
 * start value; each UpdateCount then takes one off, shows it and invokes itself by name until the
 * end value is reached.
 */
#include "game/frontend/canvas/counter_text.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"

namespace game {

void CounterText::Describe(engine::Type<CounterText>& type) {
  type.Field("startCount", &CounterText::startCount)
      .Field("endCount", &CounterText::endCount)
      .Field("startDelay", &CounterText::startDelay, "game seconds before the first step")
      .Field("countInterval", &CounterText::countInterval, "game seconds between steps")
      .Field("hideTextAfterFinish", &CounterText::hideTextAfterFinish)
      .Operation("UpdateCount", &CounterText::UpdateCount)
      .Operation("Hide", &CounterText::Hide);
}
REGISTER_COMPONENT(CounterText, engine::Component);

void CounterText::ShowCount() {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(std::to_string(currentCount));
}

void CounterText::OnEnable() {
  currentCount = startCount;
  ShowCount();
  // Without a delay the first step runs in this same call, so a start of 10 gives way to 9 at
  // once.
  if (startDelay != 0)
    Invoke("UpdateCount", startDelay);
  else
    UpdateCount();
}

void CounterText::UpdateCount() {
  --currentCount;
  ShowCount();
  // With the defaults the steps show 9 down to 1, where 1 > 1 fails and the counting stops. The
  // last number stays for one more interval before Hide clears it.
  if (currentCount > endCount)
    Invoke("UpdateCount", countInterval);
  else if (hideTextAfterFinish)
    Invoke("Hide", countInterval);
}

void CounterText::Hide() {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label->SetText("");
}

}  // namespace game
