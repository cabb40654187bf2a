#include "game/progress/detectors/captains_coffee.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/pools/pooled_object_life_span_timer.h"
#include "game/progress/detectors/publish_achievement.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

namespace {

constexpr int kSpiltCoffeeLine = 0;
// The remark outlives the delayed report by this much.
constexpr float kLifeSpanMargin = 1;

}  // namespace

void CaptainsCoffee::Describe(engine::Type<CaptainsCoffee>& type) {
  type.Field("delayNotification", &CaptainsCoffee::delayNotification, "seconds")
      .Field("shortID", &CaptainsCoffee::shortID)
      .Operation("Completed", &CaptainsCoffee::Completed);
}
REGISTER_COMPONENT(CaptainsCoffee, engine::Component);

void CaptainsCoffee::OnCreate() {
  _instantiateIngameText = object().GetComponent<InstantiateIngameText>();
  _pooledObjectLifeSpanTimer = object().GetComponent<PooledObjectLifeSpanTimer>();
  if (PooledObjectLifeSpanTimer* timer = _pooledObjectLifeSpanTimer.TryGet()) {
    timer->lifeSpan = delayNotification + kLifeSpanMargin;
    timer->SetEnabled(true);
  }
}

void CaptainsCoffee::OnEnable() {
  // A pooled remark comes back for the next buzz: a report cut short by the level's end can
  // still be earned then.
  completed = false;
}

void CaptainsCoffee::Update() {
  if (completed) return;
  const InstantiateIngameText* text = _instantiateIngameText.TryGet();
  if (text && text->previousRandomNr == kSpiltCoffeeLine) Completed();
}

void CaptainsCoffee::Completed() {
  completed = true;
  if (delayNotification != 0) {
    StartRoutine(Delay());
  } else {
    PublishAchievement(shortID);
  }
}

engine::Routine CaptainsCoffee::Delay() {
  co_await engine::Seconds(delayNotification);
  PublishAchievement(shortID);
}

}  // namespace game
