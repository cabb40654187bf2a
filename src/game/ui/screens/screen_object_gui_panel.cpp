#include "game/ui/screens/screen_object_gui_panel.h"

#include "engine/scene/field_codec.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

void ScreenObjectGUIPanel::Describe(engine::Type<ScreenObjectGUIPanel>& type) {
  type.Operation("TweenToVisible", &ScreenObjectGUIPanel::TweenToVisible)
      .Operation("TweenToHidden", &ScreenObjectGUIPanel::TweenToHidden);
}
REGISTER_COMPONENT(ScreenObjectGUIPanel, engine::Component);

void ScreenObjectGUIPanel::OnCreate() {
  tweenController_ = object().GetComponent<UITweenController>();
  // Starts hidden; the first request to show always plays.
  isVisible = true;
  SetVisibility(false, false);
}

void ScreenObjectGUIPanel::SetVisibility(bool visibility, bool tween) {
  if (visibility == isVisible) return;
  isVisible = visibility;
  // Looked up here too: a panel can be set before it was ever active.
  if (!tweenController_) tweenController_ = object().GetComponent<UITweenController>();
  UITweenController* controller = tweenController_.TryGet();
  if (visibility && !object().activeSelf()) object().SetActive(true);
  if (!controller) return;
  if (visibility) {
    if (tween)
      controller->PlayForward();
    else
      controller->FastForward();
  } else {
    if (tween)
      controller->PlayReverse();
    else
      controller->FastReverse();
  }
}

}  // namespace game
