/*
 * Shows a boarding countdown and the number of crews at work, both read from one of two sources
 * two levels up. For the time, Update feeds the formatter, whose event comes back to
 * OnCounterUpdated to write the label and play the tick. For the crews, Update compares the count
 * with shownCrews_ and calls ShowCrews on a difference. Setting shownCrews_ to -1 forces that line
 * to be written again.
 */
#include "game/ui/counters/boarding_counter_label.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/ui/indicators/boarding_event_indicator.h"
#include "game/ui/indicators/kinds/stop_boarding_objective_game_play_event_indicator.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

void BoardingCounterLabel::Describe(engine::Type<BoardingCounterLabel>& type) {
  type.Field("boardingEventIndicator", &BoardingCounterLabel::boardingEventIndicator,
             "two levels up when empty")
      .Field("countdownSound", &BoardingCounterLabel::countdownSound, "audio item of a tick")
      .Field("crewsLabel", &BoardingCounterLabel::crewsLabel)
      .Field("crewsTexts", &BoardingCounterLabel::crewsTexts, "for two crews, three, ...");
}
REGISTER_COMPONENT(BoardingCounterLabel, engine::Component);

void BoardingCounterLabel::OnCreate() {
  engine::SceneObject* parent = object().parent();
  engine::SceneObject* above = parent ? parent->parent() : nullptr;
  if (!boardingEventIndicator && above)
    boardingEventIndicator = above->GetComponent<StopBoardingObjectiveGamePlayEventIndicator>();
  // Sought only if there is neither an authored indicator nor one found just above, so the
  // stop-boarding indicator comes first and the marker is the fallback.
  if (!boardingEventIndicator && above)
    boardingMarker_ = above->GetComponent<BoardingEventIndicator>();
}

void BoardingCounterLabel::OnEnable() {
  stringFormatter_.OnCounterUpdated.Add(this, &BoardingCounterLabel::OnCounterUpdated);
  GameSystems::OnLanguageChanged.Add(this, &BoardingCounterLabel::OnLanguageChanged);
  // The language may have changed while the HUD was away (the options, from the pause menu).
  shownCrews_ = -1;
}

void BoardingCounterLabel::OnDisable() {
  stringFormatter_.OnCounterUpdated.Remove(this, &BoardingCounterLabel::OnCounterUpdated);
  GameSystems::OnLanguageChanged.Remove(this, &BoardingCounterLabel::OnLanguageChanged);
}

void BoardingCounterLabel::OnLanguageChanged() { shownCrews_ = -1; }

// Returns a pointer so that having no source, null, can be told from a time of zero. It points
// into the indicator or marker itself, so it is read at once and not kept.
const float* BoardingCounterLabel::ShownTime() const {
  if (const auto* indicator = boardingEventIndicator.TryGet()) return &indicator->currentTime;
  if (const auto* marker = boardingMarker_.TryGet()) return &marker->currentTime;
  return nullptr;
}

// A marker gives the count directly. Otherwise it is reached through the indicator's target and
// that target's boarding objective; a gap anywhere in this chain counts as no crews.
int BoardingCounterLabel::ShownCrews() const {
  if (const auto* marker = boardingMarker_.TryGet()) return marker->crewsAlongside();
  const auto* indicator = boardingEventIndicator.TryGet();
  const StopBoardingObjectiveTarget* stop = indicator ? indicator->target() : nullptr;
  const AIObjectiveTarget* boarding = stop ? stop->aiBoardingObjectiveTarget.TryGet() : nullptr;
  return boarding ? boarding->ActivePursuers() : 0;
}

void BoardingCounterLabel::ShowCrews(int crews) {
  engine::UILabel* label = crewsLabel.TryGet();
  // A line is called for from two crews up, and needs both a label and at least one authored text.
  const bool saying = label && crews >= 2 && !crewsTexts.empty();
  // Until the texts are read there is nothing to say it with: it is tried again each frame.
  shownCrews_ = saying && !TextDatabase::IsReady() ? -1 : crews;
  // The count has been recorded by now, so a missing label does not bring Update back here in
  // every frame.
  if (!label) return;
  std::string text;
  if (saying && TextDatabase::IsReady()) {
    // Two crews take row 0 and three take row 1. With two texts, five crews give min(3, 1) = 1,
    // the last row. The conditions in saying keep both subtractions from going below zero.
    const std::size_t row = std::min<std::size_t>(crews - 2, crewsTexts.size() - 1);
    text = QLWidgetUtils::FormatTextArrayToWidgetLabel(
        TextDatabase::Instance->GetLocalizedText(crewsTexts[row].FieldID));
  }
  // The text is still empty for fewer than two crews, or while the texts are not ready, so this
  // also clears an earlier line.
  label->SetText(text);
}

void BoardingCounterLabel::Update() {
  const float* time = ShownTime();
  // Without a label on this object the formatter is not fed, so the countdown brings no tick
  // either.
  if (time && object().GetComponent<engine::UILabel>()) stringFormatter_.SetCurrentTime(*time);
  if (const int crews = ShownCrews(); crews != shownCrews_) ShowCrews(crews);
}

void BoardingCounterLabel::LateUpdate() {
  // The quaternion takes w first, so this is the identity rotation. Under a stop-boarding
  // indicator the rotation is left alone.
  if (boardingMarker_) object().SetRotation(glm::quat(1, 0, 0, 0));
}

void BoardingCounterLabel::OnCounterUpdated(const std::string& timeString) {
  if (auto* label = object().GetComponent<engine::UILabel>()) label->SetText(timeString);
  if (!countdownSound.empty() && engine::Audio::Exists()) engine::Audio::Get().Play(countdownSound);
}

}  // namespace game
