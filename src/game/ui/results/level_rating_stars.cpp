/*
 * Picks a score record according to `mode`, has the scoring system turn its execution quality into
 * a rating and passes the share of stars to the `LinearEnabler` on the same object. Enabling leads
 * to `SetUp`, at once or when the game systems are ready, and from there normally to
 * `UpdateStars`. The map icon mode instead hands over to a routine that waits for the icon's
 * record. The widget's alpha hides the row for levels that do not count and dims it while a record
 * is awaited.
 */
#include "game/ui/results/level_rating_stars.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/progress/level_record.h"
#include "game/progress/scoring_system.h"
#include "game/world/enablers/linear_enabler.h"

namespace game {

namespace {
constexpr float kStandInRating = 0.66f;  // a screen laid out on its own
constexpr float kFetchingAlpha = 0.5f;   // dimmed until the waypoint knows its record
}  // namespace

void LevelRatingStars::Describe(engine::Type<LevelRatingStars>& type) {
  type.Field("scoreRecordToDisplay", &LevelRatingStars::scoreRecordToDisplay)
      .Field("mode", &LevelRatingStars::mode)
      .Field("levelNumberOverride", &LevelRatingStars::levelNumberOverride, "from 1")
      .Field("displayBehaviour", &LevelRatingStars::displayBehaviour)
      .Operation("UpdateStars", &LevelRatingStars::UpdateStars);
}
REGISTER_COMPONENT(LevelRatingStars, engine::Component);

int LevelRatingStars::StarValue(float rating) {
  // Segment i of n lights while i / n is below the value, so a rating of exactly k / n must not
  // be rounded up past it: two stars of three is 66, which lights two, where 67 would light three.
  return static_cast<int>(std::floor(rating * 100 + 1e-4f));
}

void LevelRatingStars::OnCreate() {
  if (auto* stars = object().GetComponent<LinearEnabler>()) stars->disableAllAtStart = false;
  if (ProgressMapIcon* icon = object().GetComponentInParent<ProgressMapIcon>())
    m_progressMapIcon = *icon;
}

void LevelRatingStars::OnEnable() {
  if (GameSystems::isReady) {
    SetUp();
    return;
  }
  // Shows zero during the wait; the routine then does the set-up that is skipped here.
  if (auto* stars = object().GetComponent<LinearEnabler>()) stars->Display(0);
  StartRoutine(WaitForGameSystems());
}

// The record is dropped with each disabling. One meant for `UseAssignedScoreRecord` has to be
// assigned again before the next enabling, which would otherwise rate a default record.
void LevelRatingStars::OnDisable() {
  scoreRecordToDisplay = ScoreRecord{};
  hasRecord_ = false;
}

engine::Routine LevelRatingStars::WaitForGameSystems() {
  co_await engine::Until([] { return GameSystems::isReady; });
  SetUp();
}

void LevelRatingStars::SetAlpha(float alpha) {
  if (auto* widget = object().GetComponent<engine::Widget>()) widget->SetAlpha(alpha);
}

void LevelRatingStars::SetUp() {
  // Undoes the hiding or dimming that an earlier enabling may have left.
  SetAlpha(1);
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  switch (mode) {
    case Mode::Level: {
      GameManager* game = GameSystems::GameManager();
      const LevelDefinition* level = game ? game->GetCurrentLevelDefinition() : nullptr;
      // An ignored level hides the whole row, since a row with no star lit would read as a poor
      // result.
      if (level && level->scoringContribution == LevelDefinition::ScoringContribution::Ignore) {
        SetAlpha(0);
        return;
      }
      if (scoring) scoreRecordToDisplay = scoring->currentLevelScoreRecord;
      break;
    }
    case Mode::LevelNumber:
      if (scoring) scoreRecordToDisplay = scoring->GetScoreRecordForLevel(levelNumberOverride);
      break;
    case Mode::GameSession:
      if (scoring) scoreRecordToDisplay = scoring->currentGameScoreRecord;
      break;
    case Mode::FetchFromProgressMapIcon:
      if (object().active()) StartRoutine(FetchFromIcon());
      // Returns and does not break: the routine sets `hasRecord_` and updates the stars itself
      // once the icon has its record.
      return;
    // The record given to it, as it stands.
    case Mode::Historical:
    case Mode::UseAssignedScoreRecord:
      break;
  }
  // The two modes that take the record as given have one even without a scoring system; the others
  // copy theirs from it.
  hasRecord_ =
      scoring != nullptr || mode == Mode::Historical || mode == Mode::UseAssignedScoreRecord;
  if (object().active()) UpdateStars();
}

engine::Routine LevelRatingStars::FetchFromIcon() {
  SetAlpha(kFetchingAlpha);
  // The icon is resolved through its ref at each check, so a missing one only prolongs the wait.
  // All three conditions must hold, as the lines after it use the icon and its record without
  // testing them.
  co_await engine::Until([this] {
    const ProgressMapIcon* icon = m_progressMapIcon.TryGet();
    return icon && icon->Initialized() && icon->levelRecordToDisplay;
  });
  const ProgressMapIcon& icon = *m_progressMapIcon;
  scoreRecordToDisplay = icon.levelRecordToDisplay->scoreRecord;
  hasRecord_ = true;
  const LevelDefinition* level = icon.levelDefinition();
  if (level && level->scoringContribution == LevelDefinition::ScoringContribution::Ignore) {
    SetAlpha(0);
    co_return;
  }
  SetAlpha(1);
  UpdateStars();
}

void LevelRatingStars::UpdateStars() {
  // Tested here as well as in `SetUp`, because this is also a named operation and can be reached
  // without it.
  if (!object().active()) return;
  auto* stars = object().GetComponent<LinearEnabler>();
  if (!stars) return;
  float quality = hasRecord_ ? scoreRecordToDisplay.executionQuality : 0;
  // A level tried but never completed has earned no stars, whatever its record says.
  if (const ProgressMapIcon* icon = m_progressMapIcon.TryGet();
      icon && icon->levelRecordToDisplay && !icon->levelRecordToDisplay->hasBeenCompleted)
    quality = 0;
  ScoringSystem* scoring = GameSystems::isReady ? GameSystems::ScoringSystem() : nullptr;
  float rating = scoring ? scoring->CalculateScoreRating(quality) : kStandInRating;
  int value = StarValue(rating);
  switch (displayBehaviour) {
    case DisplayBehaviour::JustDisplay:
      stars->Display(value);
      break;
    case DisplayBehaviour::CountIfChanged:
      // Compared with the enabler's present input: an unchanged rating is set directly, without
      // running the count again.
      if (static_cast<float>(value) != stars->inputValue)
        stars->CountUp(static_cast<float>(value));
      else
        stars->Display(value);
      break;
    case DisplayBehaviour::AlwaysCountUp:
      stars->CountUp(static_cast<float>(value));
      break;
  }
}

}  // namespace game
