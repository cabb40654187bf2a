/*
 * Looks up a named object's countdown timer when enabled, then copies and formats its time in each
 * frame.
 */
#include "game/ui/counters/countdown_timer_label.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_label.h"
#include "game/level/scripts/countdown_timer.h"

namespace game {

void CountdownTimerLabel::Describe(engine::Type<CountdownTimerLabel>& type) {
  type.Field("nameOfGameObjectWithTimer", &CountdownTimerLabel::nameOfGameObjectWithTimer,
             "object with the CountdownTimer");
}
REGISTER_COMPONENT(CountdownTimerLabel, engine::Component);

void CountdownTimerLabel::OnEnable() {
  if (nameOfGameObjectWithTimer.empty()) return;
  // If no object has this name, the reference stays as it was; while it is empty, Update leaves
  // the text alone.
  if (engine::SceneObject* found = engine::World::Get().Find(nameOfGameObjectWithTimer))
    countdownTimer_ = found->GetComponent<CountdownTimer>();
}

void CountdownTimerLabel::Update() {
  CountdownTimer* timer = countdownTimer_.TryGet();
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!timer || !label) return;
  currentTime = timer->currentTime;
  // 125.7 seconds give 2 minutes and 5 seconds, "2:05". Both parts are floored because the format
  // rounds: 59.7 would otherwise read "0:60".
  float minutes = std::floor(currentTime / 60);
  float seconds = std::floor(currentTime - 60 * minutes);
  label->SetText(fmt::format("{:.0f}:{:02.0f}", minutes, seconds));
}

}  // namespace game
