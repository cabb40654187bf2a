/*
 * Fills a sprite each frame with the share of the lock hold done on the object that the
 * `LevelObjectIndicator` beside it points at.
 */
#include "game/ui/indicators/kinds/lock_hold_bar.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_sprite.h"
#include "game/objectives/kinds/target_lock_send_message.h"
#include "game/ui/indicators/level_object_indicator.h"

namespace game {

void LockHoldBar::Describe(engine::Type<LockHoldBar>& type) {
  type.Field("bar", &LockHoldBar::bar, "filled sprite of the hold done");
}
REGISTER_COMPONENT(LockHoldBar, engine::Component);

void LockHoldBar::OnCreate() { indicator_ = GetComponent<LevelObjectIndicator>(); }

float LockHoldBar::HoldDone(const engine::SceneObject* mark) {
  const TargetLockSendMessage* hold = mark ? mark->GetComponent<TargetLockSendMessage>() : nullptr;
  if (!hold) return 0;
  // Tested before the times, so a finished hold shows a full bar whatever the timer holds.
  if (hold->_alreadyTargeted) return 1;
  // Keeps a zero or negative time out of the division below. With a lock time of 2 and 1.5 held,
  // the result is 0.75.
  if (hold->targetLockTime <= 0) return 0;
  return std::clamp(hold->_currentTime / hold->targetLockTime, 0.0f, 1.0f);
}

void LockHoldBar::Update() {
  engine::UISprite* sprite = bar.TryGet();
  if (!sprite) return;
  const LevelObjectIndicator* indicator = indicator_.TryGet();
  sprite->SetFillAmount(HoldDone(indicator ? indicator->pointAtGameObject.TryGet() : nullptr));
}

}  // namespace game
