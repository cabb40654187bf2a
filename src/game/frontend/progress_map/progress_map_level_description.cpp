/*
 * Writes the text for the chart's focused level into a label on the same object. Update works out
 * the focused level id each time but touches the label only when the id differs from the one last
 * handled, or when OnEnable has cleared that memory.
 */
#include "game/frontend/progress_map/progress_map_level_description.h"

#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/text_database.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

void ProgressMapLevelDescription::Describe(engine::Type<ProgressMapLevelDescription>& type) {
  type.Field("progressMap", &ProgressMapLevelDescription::progressMap,
             "the chart whose focused level is told");
}
REGISTER_COMPONENT(ProgressMapLevelDescription, engine::Component);

void ProgressMapLevelDescription::OnEnable() {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label_ = *label;
  // Told afresh on each visit, in the language chosen meanwhile.
  shownFor_.clear();
  // Needed beside the cleared id, because an empty id is also what FocusedLevel gives when nothing
  // is in focus.
  shown_ = false;
  if (label_) label_->SetText("");
}

std::string ProgressMapLevelDescription::FocusedLevel() const {
  const ProgressMap* map = progressMap.TryGet();
  if (!map) return "";
  const int index = map->currentFocusWaypointIndex;
  // With 5 waypoints, 0 to 4 are valid; -1 or 5 counts as no focus.
  if (index < 0 || index >= static_cast<int>(map->waypoints.size())) return "";
  const ProgressMapIcon* icon = map->waypoints[static_cast<size_t>(index)].TryGet();
  return icon ? icon->levelID : "";
}

void ProgressMapLevelDescription::Update() {
  // Leaves before shown_ is set, so the text is tried again on later updates until the database is
  // ready.
  if (!label_ || !TextDatabase::IsReady()) return;
  const std::string level = FocusedLevel();
  if (shown_ && level == shownFor_) return;
  shownFor_ = level;
  shown_ = true;
  const std::string key = std::string(kKeyPrefix) + level;
  // An unknown key blanks the label instead of keeping the previous level's text.
  const bool known = !level.empty() && TextDatabase::Instance->Find(key);
  label_->SetText(known ? QLWidgetUtils::FormatTextArrayToWidgetLabel(
                              TextDatabase::Instance->GetLocalizedText(key))
                        : "");
}

}  // namespace game
