/*
 * Switches a button object on and off by the state of the focused icon on the chart above it.
 * Update works this out afresh each time; without a chart or a focused icon the button is off.
 */
#include "game/frontend/progress_map/progress_map_start_level_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/frontend/progress_map/progress_map_icon.h"

namespace game {

void ProgressMapStartLevelButton::Describe(engine::Type<ProgressMapStartLevelButton>& type) {
  type.Field("startButtonGameObject", &ProgressMapStartLevelButton::startButtonGameObject);
}
REGISTER_COMPONENT(ProgressMapStartLevelButton, engine::Component);

void ProgressMapStartLevelButton::OnCreate() {
  if (ProgressMap* map = object().GetComponentInParent<ProgressMap>()) _progressMap = *map;
}

void ProgressMapStartLevelButton::Update() {
  ProgressMap* map = _progressMap.TryGet();
  ProgressMapIcon* focused = map ? map->focusedIcon() : nullptr;
  _showButton = focused && focused->displayState == ProgressMapIcon::State::InFocusAndUnlocked;
  engine::SceneObject* button = startButtonGameObject.TryGet();
  // Set only on a change, so SetActive is not called on every update.
  if (button && button->activeSelf() != _showButton) button->SetActive(_showButton);
}

}  // namespace game
