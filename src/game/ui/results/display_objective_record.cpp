/*
 * Fills one row of the objectives table by finding its labels by child name and rewriting text and
 * colour each frame from playerObjectiveRecord. The record can thus be replaced at any time and
 * shows at the next Update. The display format chooses between a completed or failed word and a
 * percentage, and for percentages the success criterion chooses which value is measured.
 */
#include "game/ui/results/display_objective_record.h"

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/results/result_texts.h"

namespace game {

namespace {

using Format = PlayerObjectiveSettings::DisplayFormat;
using Criteria = PlayerObjectiveSettings::SuccessCriteria;

// Looks at direct children only, and the first one with the name decides: if it has no label the
// result is null.
engine::UILabel* LabelOf(engine::SceneObject& row, const char* child) {
  for (engine::SceneObject* each : row.children())
    if (each->name() == child) return each->GetComponent<engine::UILabel>();
  return nullptr;
}

}  // namespace

void DisplayObjectiveRecord::Describe(engine::Type<DisplayObjectiveRecord>& type) {
  type.Field("successColour", &DisplayObjectiveRecord::successColour)
      .Field("successButNotHighestColour", &DisplayObjectiveRecord::successButNotHighestColour)
      .Field("failColour", &DisplayObjectiveRecord::failColour);
}
REGISTER_COMPONENT(DisplayObjectiveRecord, engine::Component);

std::string DisplayObjectiveRecord::PercentageText(float value) {
  // Takes fractions as well as values already in percent: 0.756 gives 76%, while 85 becomes 8500
  // and is divided back to 85%. Results up to 200 stand, so 2 reads 200%, and negative values read
  // 0%.
  int percent = engine::RoundToInt(value * 100);
  if (percent > 200) percent /= 100;
  if (percent < 0) percent = 0;
  return std::to_string(percent) + "%";
}

std::string DisplayObjectiveRecord::SuccessText() const {
  return playerObjectiveRecord.success
             ? ResultTexts::Line("PlayerObjectives_Completed_Text", "Completed")
             : ResultTexts::Line("PlayerObjectives_Fail_Text", "Failed");
}

// A pooled row is enabled before the table hands it its record, and it may be drawn once before
// its first Update: until then both labels stay empty, so no stale or stand-in text shows.
void DisplayObjectiveRecord::OnEnable() {
  if (engine::UILabel* name = LabelOf(object(), "NameLabel")) name->SetText("");
  if (engine::UILabel* rating = LabelOf(object(), "ScoreRatingLabel")) rating->SetText("");
}

void DisplayObjectiveRecord::Update() {
  const PlayerObjectiveRecord& record = playerObjectiveRecord;
  engine::UILabel* name = LabelOf(object(), "NameLabel");
  engine::UILabel* rating = LabelOf(object(), "ScoreRatingLabel");
  if (name) name->SetText(record.name);
  if (!rating) return;
  // Until the systems are ready the top threshold is taken as 1.
  ScoringSystem* scoring = GameSystems::isReady ? GameSystems::ScoringSystem() : nullptr;
  float best = scoring ? scoring->GetHighestRatingThreshold() : 1;
  // Failure wins over quality. With a threshold of 0.9, a success at 0.95 takes successColour and
  // one at 0.8 takes successButNotHighestColour.
  rating->SetColor(!record.success                   ? failColour
                   : record.executionQuality >= best ? successColour
                                                     : successButNotHighestColour);
  switch (record.displayFormat) {
    case Format::Boolean:
      rating->SetText(SuccessText());
      break;
    case Format::BooleanIfSuccessElsePercentage:
      // Only a partly done failure shows a number: progress 0.4 reads 40%, while exactly 0 or 1
      // falls back to the failed text.
      if (!record.success && record.progress > 0 && record.progress < 1)
        rating->SetText(PercentageText(record.progress));
      else
        rating->SetText(SuccessText());
      break;
    case Format::Percentage:
      switch (record.succesCriteria) {
        case Criteria::Progress:
          rating->SetText(PercentageText(record.progress));
          break;
        // These criteria are shown by how well the objective was carried out, not by how far it
        // got.
        case Criteria::ScoreRating:
        case Criteria::StateAndScoreRating:
        case Criteria::NotFailed:
          rating->SetText(PercentageText(record.executionQuality));
          break;
        case Criteria::State:
          rating->SetText(PercentageText(0));
          break;
      }
      break;
    // A fraction needs counts that the record does not keep: the share done, as a percentage.
    case Format::Fractional:
      rating->SetText(PercentageText(record.progress));
      break;
    case Format::BooleanIfSuccessElseFractional:
      // Unlike the percentage variant above, a failure with no progress reads 0% here and not the
      // failed text.
      rating->SetText(record.success ? SuccessText() : PercentageText(record.progress));
      break;
  }
}

}  // namespace game
