/*
 * Flips the target's own active flag on each click, reading it afresh so that a change made
 * elsewhere is taken into account; an empty target is ignored.
 */
#include "game/ui/input/ui_button_toggle.h"

#include "engine/scene/field_codec.h"

namespace game {

void UIButtonToggle::Describe(engine::Type<UIButtonToggle>& type) {
  type.Field("target", &UIButtonToggle::target, "switched with each click")
      .Operation("OnClick", &UIButtonToggle::OnClick);
}
REGISTER_COMPONENT(UIButtonToggle, engine::Component);

void UIButtonToggle::OnClick() {
  engine::SceneObject* switched = target.TryGet();
  if (!switched) return;
  state = !switched->activeSelf();
  switched->SetActive(state);
}

}  // namespace game
