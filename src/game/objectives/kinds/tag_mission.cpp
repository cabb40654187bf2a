/*
 * Counts tagged rings and shows a short text for each. Start() copies the authored targets into a
 * remaining list and listens to each of them; a completed target moves to the completed list,
 * whose size is the count. The count then decides which lines go to the in-game text component on
 * the same object. Without that component the counting goes on and nothing is shown.
 */
#include "game/objectives/kinds/tag_mission.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/text/text_database.h"
#include "game/objectives/kinds/tag_mission_objective_target.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

namespace {

// Seconds, handed to the text component as its display time.
constexpr float kLineSeconds = 2;

// A text that is the id of a row of the text database shows in the player's language; any other
// text shows as it is written.
std::string Shown(const std::string& text) {
  const TextDatabase* database = TextDatabase::Instance.get();
  // Until the database is ready, an id is shown as the raw text.
  if (!TextDatabase::IsReady() || !database->Find(text)) return text;
  return QLWidgetUtils::FirstLine(text, text);
}

}  // namespace

void TagMission::Describe(engine::Type<TagMission>& type) {
  type.Field("startedText", &TagMission::startedText)
      .Field("updateText", &TagMission::updateText)
      .Field("completedText", &TagMission::completedText)
      .Field("objectiveTargets", &TagMission::objectiveTargets);
}
REGISTER_COMPONENT(TagMission, engine::Component);

void TagMission::Start() {
  _instantiateIngameText = object().GetComponent<InstantiateIngameText>();
  _remainingObjectiveTargets.clear();
  _completedObjectiveTargets.clear();
  for (const auto& target : objectiveTargets) {
    _remainingObjectiveTargets.push_back(target);
    target->OnObjectiveTargetCompleted.Add(this, &TagMission::OnObjectiveTargetCompleted);
  }
  // Taken once here; targets added to objectiveTargets later are neither listened to nor counted.
  totalNumber = static_cast<int>(objectiveTargets.size());
}

// Only the remaining targets need to be released, because a completed one was unsubscribed when it
// reported. The check skips targets that no longer exist.
void TagMission::OnDisable() {
  for (const auto& target : _remainingObjectiveTargets) {
    if (target) {
      target->OnObjectiveTargetCompleted.Remove(this, &TagMission::OnObjectiveTargetCompleted);
    }
  }
}

void TagMission::OnObjectiveTargetCompleted(TagMissionObjectiveTarget* sender) {
  auto found = std::find_if(_remainingObjectiveTargets.begin(), _remainingObjectiveTargets.end(),
                            [&](const auto& target) { return target.TryGet() == sender; });
  // The target leaves the remaining list and joins the completed one together, so that the two
  // lists add up to the authored set.
  if (found != _remainingObjectiveTargets.end()) _remainingObjectiveTargets.erase(found);
  _completedObjectiveTargets.emplace_back(sender);
  sender->OnObjectiveTargetCompleted.Remove(this, &TagMission::OnObjectiveTargetCompleted);
  // Must be set before DisplayNotification(), which picks its lines from this number.
  completed = static_cast<int>(_completedObjectiveTargets.size());
  DisplayNotification();
}

void TagMission::DisplayNotification() {
  InstantiateIngameText* texts = _instantiateIngameText.TryGet();
  if (!texts) return;
  // Drops the lines of the previous tag, which would otherwise be shown again with the new ones.
  texts->textToDisplay.clear();
  if (completed == 1) {
    texts->textToDisplay.push_back(Shown(startedText));
  } else if (completed == totalNumber) {
    texts->textToDisplay.push_back(Shown(completedText));
  }
  // With 5 rings, the first tag shows the started text and "1 / 5" after the update text, the
  // third shows only "3 / 5", and the fifth shows only the completed text.
  if (completed != totalNumber) {
    _currentDisplayText = fmt::format("{} {} / {}", Shown(updateText), completed, totalNumber);
    texts->textToDisplay.push_back(_currentDisplayText);
  }
  texts->displayTime = kLineSeconds;
  texts->InstantiateText();
}

}  // namespace game
