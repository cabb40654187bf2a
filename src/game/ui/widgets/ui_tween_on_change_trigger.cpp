/*
 * Listens to the label's size event while enabled and answers it by restarting the tweener on the
 * same object.
 */
#include "game/ui/widgets/ui_tween_on_change_trigger.h"

#include "engine/animation/tweener.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"

namespace game {

void UITweenOnChangeTrigger::Describe(engine::Type<UITweenOnChangeTrigger>&) {}
REGISTER_COMPONENT(UITweenOnChangeTrigger, engine::Component);

void UITweenOnChangeTrigger::OnEnable() {
  auto* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  // Kept so that OnDisable unsubscribes from this same label, or does nothing if it is gone by
  // then.
  label_ = *label;
  label->OnSizeChanged.Add(this, &UITweenOnChangeTrigger::OnDimensionsChanged);
}

void UITweenOnChangeTrigger::OnDisable() {
  if (engine::UILabel* label = label_.TryGet())
    label->OnSizeChanged.Remove(this, &UITweenOnChangeTrigger::OnDimensionsChanged);
}

void UITweenOnChangeTrigger::OnDimensionsChanged() {
  engine::log::Info("Tweening on Change");
  auto* tweener = object().GetComponent<engine::Tweener>();
  if (!tweener) return;
  // Rewinding first makes a change that arrives during a running tween start it over.
  tweener->ResetToBeginning();
  tweener->PlayForward();
}

}  // namespace game
