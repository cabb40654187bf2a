/*
 * Shows the follow target's disqualification countdown as text and voice, and mirrors that
 * target's progress. Initialization finds the target and the text component and fills in the
 * lines. After that, each update compares the target's band with the text on show and creates or
 * returns the text when the two disagree. Without the target or the text component no countdown
 * appears, but progress still works.
 */
#include "game/objectives/kinds/follow_me_objective.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/text/text_database.h"
#include "game/objectives/hud/gui_elements.h"
#include "game/objectives/kinds/follow_me_objective_target.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

namespace {

constexpr int kFirstCount = 10;
constexpr int kLastCount = 2;
// The start line and the nine counts share the countdown with one spare step.
constexpr float kStepsPerCountdown = 11;

std::string FirstVoiceLine(const TextDatabaseData& text) {
  // An empty result still takes its place in the voice list, so a missing voice does not shift the
  // others.
  if (text.FieldID.empty() || !TextDatabase::IsReady()) return {};
  std::vector<std::string> voices = TextDatabase::Instance->GetLocalizedVoice(text.FieldID);
  return voices.empty() ? std::string() : voices.front();
}

}  // namespace

void FollowMeObjective::Describe(engine::Type<FollowMeObjective>& type) {
  type.Field("localizedStartDisqualificationText",
             &FollowMeObjective::localizedStartDisqualificationText)
      .Field("localizedDisqualificationText", &FollowMeObjective::localizedDisqualificationText)
      .Field("inProgressSound", &FollowMeObjective::inProgressSound, "voice entry")
      .Field("disqualificatinTextPrefab", &FollowMeObjective::disqualificatinTextPrefab);
}
REGISTER_COMPONENT(FollowMeObjective, PlayerObjective);

void FollowMeObjective::CustomInitialization() {
  // The follow behaviour is read from the current target's object, so that target must be set
  // before this step.
  if (PlayerObjectiveTarget* current = currentObjectiveTarget.TryGet()) {
    m_followMeObjectiveTarget = current->object().GetComponent<FollowMeObjectiveTarget>();
  }
  m_instantiateIngameTextComponent = object().GetComponent<InstantiateIngameText>();
  InstantiateIngameText* texts = m_instantiateIngameTextComponent.TryGet();
  if (!texts) return;
  // Assigned and not appended, so running this again does not double the lines.
  texts->textToDisplay = {
      PlayerObjectiveTarget::FirstLocalizedLine(localizedStartDisqualificationText)};
  texts->voiceOverToText = {FirstVoiceLine(localizedStartDisqualificationText)};
  const std::string heading =
      PlayerObjectiveTarget::FirstLocalizedLine(localizedDisqualificationText);
  // Each pass adds one entry to both lists, keeping text and voice at the same index. With the
  // start line each ends with ten entries, the last being the heading with 2 beneath it.
  for (int count = kFirstCount; count >= kLastCount; --count) {
    texts->textToDisplay.push_back(heading + "\n" + std::to_string(count));
    texts->voiceOverToText.push_back(inProgressSound);
  }
}

void FollowMeObjective::UpdateCustomScoreRating() {
  // A fake objective rates whole whatever happened; otherwise 0.6 of the way rates 0.6.
  m_executionQuality = m_fake ? 1.0f : m_progress;
}

void FollowMeObjective::Update() {
  FollowMeObjectiveTarget* target = m_followMeObjectiveTarget.TryGet();
  if (state == ObjectiveState::InProgress && target) {
    const bool disqualifying =
        target->inProgressSubState ==
        FollowMeObjectiveTarget::InProgressSubState::DisqualificationInProgress;
    InstantiateIngameText* texts = m_instantiateIngameTextComponent.TryGet();
    // The stored reference marks a countdown already on show; without that test every frame of the
    // band would create another.
    if (disqualifying && !referenceToDisqualificationText && texts) {
      // A countdown of 22 s gives 2 s a line, so ten lines end at 20 s and leave 2 s over. It is
      // set before the text is created.
      texts->displayTime = target->timeToDisqualifation / kStepsPerCountdown;
      referenceToDisqualificationText = texts->InstantiateText();
    } else if (!disqualifying && referenceToDisqualificationText) {
      ReturnGuiElement(referenceToDisqualificationText.TryGet());
      // Cleared so that the next stay beyond the limit can show a new countdown.
      referenceToDisqualificationText = nullptr;
      m_uiLabel = nullptr;
    }
  }
  if (state == ObjectiveState::Completed) {
    // Completion counts as the whole way, even if the ship's last report was lower.
    m_progress = 1;
  } else if (!objectiveTargets.empty() && objectiveTargets.front()) {
    // Only the first target counts. With none, progress keeps its last value.
    m_progress = objectiveTargets.front()->progress;
  }
}

}  // namespace game
