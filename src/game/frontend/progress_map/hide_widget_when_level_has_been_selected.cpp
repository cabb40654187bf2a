/*
 * Plays the object's tweener forward on enable and polls the map each frame, reversing the tweener
 * once levelSelectionTriggered is set.
 */
#include "game/frontend/progress_map/hide_widget_when_level_has_been_selected.h"

#include "engine/animation/tweener.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/frontend/progress_map/progress_map.h"

namespace game {

void HideWidgetWhenLevelHasBeenSelected::Describe(
    engine::Type<HideWidgetWhenLevelHasBeenSelected>& type) {
  type.Field("progressMap", &HideWidgetWhenLevelHasBeenSelected::progressMap);
}
REGISTER_COMPONENT(HideWidgetWhenLevelHasBeenSelected, engine::Component);

void HideWidgetWhenLevelHasBeenSelected::OnCreate() {
  if (engine::Tweener* tweener = object().GetComponent<engine::Tweener>()) m_tweener = *tweener;
}

void HideWidgetWhenLevelHasBeenSelected::OnEnable() {
  if (m_tweener) m_tweener->PlayForward();
  hidden = false;
}

void HideWidgetWhenLevelHasBeenSelected::Update() {
  // The hidden flag makes the reversal happen once per enable, since the map's flag can stay set
  // for many frames. Without a linked map the widget stays.
  if (hidden || !progressMap || !progressMap->levelSelectionTriggered) return;
  if (m_tweener) m_tweener->PlayReverse();
  hidden = true;
}

}  // namespace game
