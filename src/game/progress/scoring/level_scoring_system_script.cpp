/*
 * Adds up the player's kills and their base points from an event shared by the whole game.
 * OnEnable subscribes the handler and OnDisable takes the same one off, so kills made while the
 * component is disabled are not counted. The totals are cleared in OnCreate alone and therefore
 * survive being disabled and enabled again.
 */
#include "game/progress/scoring/level_scoring_system_script.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/progress/scoring/game_play_stats_script.h"

namespace game {

void LevelScoringSystemScript::Describe(engine::Type<LevelScoringSystemScript>& type) {
  using S = LevelScoringSystemScript;
  type.Field("debug", &S::debug)
      .Field("countKills", &S::countKills)
      .Field("playerScore", &S::playerScore, "points")
      .Field("numberOfKills", &S::numberOfKills)
      .Field("distance", &S::distance, "world units");
}
REGISTER_COMPONENT(LevelScoringSystemScript, engine::Component);

void LevelScoringSystemScript::OnCreate() {
  numberOfKills = 0;
  distance = 0;
  playerScore = 0;
}

void LevelScoringSystemScript::OnEnable() {
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(
      this, &LevelScoringSystemScript::PlayerDestroyedAnObject);
}

void LevelScoringSystemScript::OnDisable() {
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Remove(
      this, &LevelScoringSystemScript::PlayerDestroyedAnObject);
}

void LevelScoringSystemScript::PlayerDestroyedAnObject(GamePlayStatsScript* levelObjectStats) {
  ++numberOfKills;
  playerScore += levelObjectStats->baseScoreValue;
  // Raised after both totals have changed, so a listener that reads numberOfKills already sees
  // this kill.
  OnPlayerScoreUpdated.Raise(playerScore);
  if (debug) engine::log::Info("Player Score: {}", playerScore);
}

}  // namespace game
