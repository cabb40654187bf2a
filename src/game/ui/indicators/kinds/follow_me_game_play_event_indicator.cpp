/*
 * Shows as text and colour which distance band the player keeps behind a lead ship, and counts
 * down when disqualification is near. `Initialize` starts a routine that waits for the game
 * systems, loads the four texts and then runs the base initialization, which `LateUpdate` waits
 * for. From then on each late update reads the target's state and writes the text when the band
 * changes; a change of language forces a rewrite by clearing `shownOnce_`.
 */
#include "game/ui/indicators/kinds/follow_me_game_play_event_indicator.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/level/tutorial/follow_me_checker.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/labels/ql_widget_utils.h"

namespace game {

namespace {

using SubState = FollowMeObjectiveTarget::InProgressSubState;

// The first line of an entry in the current language; the English stand-in without one.
std::string FirstLine(const TextDatabaseData& entry, std::string standIn) {
  return QLWidgetUtils::FirstLine(entry.FieldID, std::move(standIn));
}

}  // namespace

void FollowMeGamePlayEventIndicator::Describe(engine::Type<FollowMeGamePlayEventIndicator>& type) {
  type.Field("tooCloseTextDatabaseEntry",
             &FollowMeGamePlayEventIndicator::tooCloseTextDatabaseEntry)
      .Field("goodDistanceTextDatabaseEntry",
             &FollowMeGamePlayEventIndicator::goodDistanceTextDatabaseEntry)
      .Field("tooFarAwayTextDatabaseEntry",
             &FollowMeGamePlayEventIndicator::tooFarAwayTextDatabaseEntry)
      .Field("disqualificationInProgressTextDatabaseEntry",
             &FollowMeGamePlayEventIndicator::disqualificationInProgressTextDatabaseEntry)
      .Field("statusLabel", &FollowMeGamePlayEventIndicator::statusLabel,
             "optional: written with the status at once")
      .Field("defaultColour", &FollowMeGamePlayEventIndicator::defaultColour)
      .Field("warningColour", &FollowMeGamePlayEventIndicator::warningColour)
      .Field("criticalColour", &FollowMeGamePlayEventIndicator::criticalColour);
}
REGISTER_COMPONENT(FollowMeGamePlayEventIndicator, GamePlayEventIndicatorWithPlacement);

void FollowMeGamePlayEventIndicator::Initialize() {
  // `loading_` keeps a second call from starting another routine while one is still waiting for
  // the game systems.
  if (loading_ || !object().active()) return;
  loading_ = true;
  StartRoutine(LoadTextsThenBind());
}

engine::Routine FollowMeGamePlayEventIndicator::LoadTextsThenBind() {
  co_await engine::Until([] { return GameSystems::isReady; });
  LoadTexts();
  // A language chosen in the pause's options is the marker's from then on.
  GameSystems::OnLanguageChanged.Remove(this, &FollowMeGamePlayEventIndicator::OnLanguageChanged);
  // Removed just before this, so running the routine again leaves a single subscription.
  GameSystems::OnLanguageChanged.Add(this, &FollowMeGamePlayEventIndicator::OnLanguageChanged);
  // Comes after the texts, since `LateUpdate` starts to write them once the base reports itself
  // initialized.
  GamePlayEventIndicatorWithPlacement::Initialize();
  loading_ = false;
}

void FollowMeGamePlayEventIndicator::LoadTexts() {
  tooClose_ = FirstLine(tooCloseTextDatabaseEntry, tooClose_);
  goodDistance_ = FirstLine(goodDistanceTextDatabaseEntry, goodDistance_);
  tooFarAway_ = FirstLine(tooFarAwayTextDatabaseEntry, tooFarAway_);
  disqualification_ = FirstLine(disqualificationInProgressTextDatabaseEntry, disqualification_);
}

void FollowMeGamePlayEventIndicator::OnLanguageChanged() {
  LoadTexts();
  shownOnce_ = false;  // the band's words are written again in the next late update
}

void FollowMeGamePlayEventIndicator::OnDisable() {
  GamePlayEventIndicatorWithPlacement::OnDisable();
  GameSystems::OnLanguageChanged.Remove(this, &FollowMeGamePlayEventIndicator::OnLanguageChanged);
  // Switched off itself, not through a parent, it drops the target and the shown state so that the
  // next use binds afresh; under a hidden parent it keeps both.
  if (!object().activeSelf()) {
    followMe_ = nullptr;
    shownOnce_ = false;
    loading_ = false;
  }
}

void FollowMeGamePlayEventIndicator::Show(const std::string& text, engine::Color colour) {
  currentStatusLabelText = text;
  labelColour = colour;
  if (engine::UILabel* label = statusLabel.TryGet()) {
    label->SetText(text);
    label->SetColor(colour);
  }
}

void FollowMeGamePlayEventIndicator::LateUpdate() {
  GamePlayEventIndicatorWithPlacement::LateUpdate();
  if (!initialized()) return;
  engine::SceneObject* sender = eventSender.TryGet();
  if (!sender) {
    SendOnIndicatorNotNeededEvent();
    return;
  }
  // Bound in the first late update that finds the component; until then no status is written and
  // the search repeats each frame.
  if (!followMe_) {
    followMe_ = sender->GetComponent<FollowMeObjectiveTarget>();
    if (FollowMeObjectiveTarget* target = followMe_.TryGet()) {
      if (IndicatorPlacement* where = placement()) {
        where->SetPointAtGameObject(&target->object());
        where->SetVisibilityFlagToTrue();
      }
    }
  }
  FollowMeObjectiveTarget* target = followMe_.TryGet();
  if (!target) return;
  // The words follow the lead's band, held steady while the distance wavers about a threshold.
  const SubState state =
      shownOnce_
          ? static_cast<SubState>(SteadyFollowMeBand(
                static_cast<FollowMeState>(previousSubState_),
                static_cast<FollowMeState>(target->inProgressSubState), target->distanceToPlayer,
                target->tooCloseThreshold, target->tooFarAwayThreshold))
          : target->inProgressSubState;
  // The first pass counts as a change whatever the band, because `previousSubState_` starts as
  // `TooClose` and a first band equal to it would otherwise not be written.
  bool changed = !shownOnce_ || state != previousSubState_;
  switch (state) {
    case SubState::TooClose:
      if (changed) Show(tooClose_, warningColour);
      break;
    case SubState::GoodDistance:
      if (changed) Show(goodDistance_, defaultColour);
      break;
    case SubState::TooFarAway:
      if (changed) Show(tooFarAway_, warningColour);
      break;
    case SubState::DisqualificationInProgress:
      // Written on each pass, as the number changes while the band does not. One is added before
      // the cut to a whole number, so 2.4 seconds left reads 3 and 0.2 reads 1.
      Show(disqualification_ + " " +
               std::to_string(static_cast<int>(target->timeRemaingToDisqualifation + 1)),
           criticalColour);
      break;
  }
  previousSubState_ = state;
  shownOnce_ = true;
}

}  // namespace game
