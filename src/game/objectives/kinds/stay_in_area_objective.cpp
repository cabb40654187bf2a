/*
 * Turns the state of a stay-in-area target into a countdown on screen and a change of priority.
 * Each update first needs the target, picked up from the current objective target, and then either
 * takes the countdown away or shows it. The countdown object and its label are created on the
 * first frame of a stray and reused until the objective leaves the in-progress state.
 */
#include "game/objectives/kinds/stay_in_area_objective.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/text_database.h"
#include "game/objectives/kinds/stay_in_area_objective_target.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

namespace {

// The countdown stays until the objective takes it away.
constexpr float kCountdownDisplaySeconds = 1e16f;
// The objectives manager sorts by ascending priority, so a smaller number comes nearer the head of
// the list.
constexpr int kUrgentPriority = 0;

}  // namespace

void StayInAreaObjective::Describe(engine::Type<StayInAreaObjective>& type) {
  type.Field("disqualificationText", &StayInAreaObjective::disqualificationText)
      .Field("localizedDisqualifationText", &StayInAreaObjective::localizedDisqualifationText)
      .Field("disqualificatinTextPrefab", &StayInAreaObjective::disqualificatinTextPrefab)
      .Field("disqualificationCounterSound", &StayInAreaObjective::disqualificationCounterSound,
             "audio item");
}
REGISTER_COMPONENT(StayInAreaObjective, PlayerObjective);

void StayInAreaObjective::CustomInitialization() {
  _instantiateIngameTextComponent = object().GetComponent<InstantiateIngameText>();
  const std::string& id = localizedDisqualifationText.FieldID;
  // The authored text stays in place when there is no id, when the database is not ready or when
  // it has no row for the id.
  if (!id.empty() && TextDatabase::IsReady() && TextDatabase::Instance->HasLocalizedText(id)) {
    disqualificationText =
        QLWidgetUtils::FormatTextArrayToWidgetLabel(TextDatabase::Instance->GetLocalizedText(id));
  }
}

// The quality falls in steps and then stays level: two attempts and ten attempts both give 0.25.
void StayInAreaObjective::UpdateCustomScoreRating() {
  if (numberOfAttempts == 0) {
    m_executionQuality = 1;
  } else if (numberOfAttempts == 1) {
    m_executionQuality = 0.5f;
  } else {
    m_executionQuality = 0.25f;
  }
}

void StayInAreaObjective::Update() {
  if (!_stayInAreaObjectiveTarget) {
    if (PlayerObjectiveTarget* current = currentObjectiveTarget.TryGet()) {
      _stayInAreaObjectiveTarget = current->object().GetComponent<StayInAreaObjectiveTarget>();
    }
    // The frame that finds the target also ends here, so the countdown and the progress start with
    // the next update.
    return;
  }
  StayInAreaObjectiveTarget& target = *_stayInAreaObjectiveTarget;
  // An objective that is in progress with the player back inside matches neither branch: countdown
  // and priority stay as they are until the state changes.
  if (state != ObjectiveState::InProgress) {
    RemoveCountdown();
    SetCurrentPriority(settings.startPriority);
  } else if (target.DisqualificationsInProgress()) {
    ShowCountdown();
    SetCurrentPriority(kUrgentPriority);
  }
  m_progress = target.progress;
}

void StayInAreaObjective::RemoveCountdown() {
  // Makes the call cheap and harmless on the frames when no countdown is up, since Update() calls
  // this on each frame outside the in-progress state.
  if (!referenceToDisqualificationText) return;
  if (InstantiateIngameText* texts = _instantiateIngameTextComponent.TryGet()) {
    texts->DestroyedInstantiatedText();
  }
  // Clearing the reference is what makes ShowCountdown() create a new text for the next stray.
  referenceToDisqualificationText = nullptr;
  _uiLabel = nullptr;
}

void StayInAreaObjective::ShowCountdown() {
  const float seconds = _stayInAreaObjectiveTarget->currentTime;
  if (!referenceToDisqualificationText) {
    if (InstantiateIngameText* texts = _instantiateIngameTextComponent.TryGet()) {
      engine::SceneObject* shown =
          texts->InstantiateText(fmt::format("{}", seconds), "", kCountdownDisplaySeconds);
      referenceToDisqualificationText = shown;
      _uiLabel = shown ? shown->GetComponentInChildren<engine::UILabel>(true) : nullptr;
    }
  } else {
    // Truncated, not rounded: 9.7 seconds left shows as 9, and 0.4 shows as 0.
    const int count = static_cast<int>(std::trunc(seconds));
    _disqualificationTextTemp = disqualificationText + "\n" + std::to_string(count);
    if (engine::UILabel* label = _uiLabel.TryGet()) label->SetText(_disqualificationTextTemp);
    // Ticks only when the whole number changes: going from 9.02 to 8.98 plays the sound, going
    // from 8.98 to 8.95 does not.
    if (count != _previousCount && !disqualificationCounterSound.empty()) {
      engine::Audio::Get().Play(disqualificationCounterSound);
    }
  }
  // Also set on the frame that creates the text, so the next frame compares with this countdown
  // and not with the end of an earlier one.
  _previousCount = static_cast<int>(std::trunc(seconds));
}

}  // namespace game
