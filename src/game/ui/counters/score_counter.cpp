#include "game/ui/counters/score_counter.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring_system.h"

namespace game {

void ScoreCounter::Describe(engine::Type<ScoreCounter>& type) {
  type.Field("debug", &ScoreCounter::debug, "write what it does to the log")
      .Field("countingSpeed", &ScoreCounter::countingSpeed, "points a frame")
      .Field("countSoundName", &ScoreCounter::countSoundName, "audio item of a counting step")
      .Operation("OnPlayerScoreUpdated", &ScoreCounter::OnPlayerScoreUpdated);
}
REGISTER_COMPONENT(ScoreCounter, engine::Component);

void ScoreCounter::OnEnable() {
  if (debug) engine::log::Info("{} is being enabled", object().name());
  if (ScoringSystem* scoring = GameSystems::ScoringSystem()) {
    int score = scoring->GetCurrentScore();
    if (debug) engine::log::Info("ScoreCounter: Fetching GetCurrentScore which is: {}", score);
    newScore_ = score;
    currentDisplayScore_ = score;
    Show(score);
  } else {
    engine::log::Error(
        "{} Credit Counter is trying to access the currentLevelScore reocrd but it's null",
        object().name());
  }
  ScoringSystem::OnCurrentGameScoreUpdated.Add(this, &ScoreCounter::OnPlayerScoreUpdated);
}

void ScoreCounter::OnDisable() {
  ScoringSystem::OnCurrentGameScoreUpdated.Remove(this, &ScoreCounter::OnPlayerScoreUpdated);
}

void ScoreCounter::OnPlayerScoreUpdated(int newScore) {
  if (debug)
    engine::log::Info("Scorecounter Received OnPlayerScoreUpdated, newscore: {}", newScore);
  newScore_ = newScore;
}

void ScoreCounter::Update() {
  if (currentDisplayScore_ >= newScore_) return;
  // The count stops at the goal, so the HUD never shows more than was scored.
  currentDisplayScore_ = std::min(currentDisplayScore_ + std::max(countingSpeed, 1), newScore_);
  Show(currentDisplayScore_);
  if (!countSoundName.empty() && engine::Audio::Exists()) engine::Audio::Get().Play(countSoundName);
}

void ScoreCounter::Show(int score) {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(fmt::format("{:06d}", score));
}

}  // namespace game
