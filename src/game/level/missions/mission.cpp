/*
 * Handles how a mission fails and works out how well it was played. A mission-critical failure
 * first hands its fail text to the level manager and then ends the mission. SummarizeMission has
 * the objectives evaluated, waits for them, and stores the quality, the success and last of all
 * the flag that says both are ready. The quality joins the weighted primary objectives with the
 * bonus objectives, under a cap read from the rating thresholds.
 */
#include "game/level/missions/mission.h"

#include <algorithm>
#include <cmath>

#include "engine/math/number_text.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/progress/scoring_system.h"

namespace game {

void Mission::Describe(engine::Type<Mission>& type) {
  type.Field("airbourneSpawnpoints", &Mission::airbourneSpawnpoints,
             "where airborne enemies may appear")
      .Field("surfaceSpawnpoints", &Mission::surfaceSpawnpoints, "where surface enemies may appear")
      .Field("missionCriticalObjectiveFailsLevel", &Mission::missionCriticalObjectiveFailsLevel,
             "a failed mission-critical objective ends the mission")
      .Field("completionCutScenePrefab", &Mission::completionCutScenePrefab,
             "the cut-scene of a won mission")
      .Operation("OnMissionCriticalObjectiveFailed", &Mission::OnMissionCriticalObjectiveFailed);
}
REGISTER_COMPONENT(Mission, engine::Component);

void BasicMission::Describe(engine::Type<BasicMission>&) {}
REGISTER_COMPONENT(BasicMission, Mission);

// The quality and the records read this cached manager from the mission's own object, while
// failures and the summary ask LevelSystems for the registered one.
void Mission::OnCreate() { _playerObjectivesManager = GetComponent<PlayerObjectivesManager>(); }

void Mission::OnEnable() {
  PlayerObjectivesManager::OnMissionCriticalObjectiveFailed.Add(
      this, &Mission::OnMissionCriticalObjectiveFailed);
}

// The event is class-wide and can outlive this component, so the handler has to be taken off here.
void Mission::OnDisable() {
  PlayerObjectivesManager::OnMissionCriticalObjectiveFailed.Remove(
      this, &Mission::OnMissionCriticalObjectiveFailed);
}

void Mission::OnMissionCriticalObjectiveFailed() {
  if (!missionCriticalObjectiveFailsLevel) return;
  // The text is set before the mission ends, so that whatever reacts to the ending already finds
  // it.
  TakeFailTextFromFailedObjective();
  if (MissionManager* manager = LevelSystems::MissionManager()) manager->EndMission();
}

void Mission::TakeFailTextFromFailedObjective() {
  PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager();
  PlayerObjective* failed = objectives ? objectives->GetFailedMissionCriticalObjective() : nullptr;
  if (!failed) return;
  const std::string& id = failed->settings.displayFailText.FieldID;
  if (id.empty()) {
    engine::log::Error("OnMissionCriticalObjectiveFailed, no localisation for: {}",
                       failed->object().name());
    return;
  }
  LevelManager* manager = LevelSystems::LevelManager();
  if (!manager || !TextDatabase::Instance) return;
  std::vector<std::string> lines = TextDatabase::Instance->GetLocalizedText(id);
  // LocalizedLevelTexts rewrites this field only while it still holds what that class last wrote,
  // so a different text set here survives a later change of language.
  if (!lines.empty()) manager->failText = lines.front();
}

}  // namespace game

namespace game {

void Mission::SummarizeMission() { StartRoutine(SumarizeMissionCoroutine()); }

engine::Routine Mission::SumarizeMissionCoroutine() {
  PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager();
  if (objectives) objectives->EvaluateObjectiveOutcomes();
  // Evaluation is normally immediate; the results are taken once it is complete, and once.
  co_await engine::Until([] {
    const PlayerObjectivesManager* manager = LevelSystems::PlayerObjectivesManager();
    return !manager || manager->allObjectivesEvaluated();
  });
  ExecutionQuality = CalculateExecutionQuality();
  // Fetched again because the manager may have gone during the wait. Without one the mission
  // counts as not won.
  objectives = LevelSystems::PlayerObjectivesManager();
  succees = objectives && objectives->CheckIfAllMandatoryObjectivesAreSuccessfullyCompleted();
  // Set last, so that code waiting for this flag finds ExecutionQuality and succees already
  // filled.
  evaluatedAndSummarized = true;
}

float Mission::CalculateWeightedContribution(const std::vector<PlayerObjective*>& objectives) {
  float weighted = 0;
  float weights = 0;
  for (const PlayerObjective* objective : objectives) {
    weighted += objective->settings.scoreContributionWeight * objective->ExecutionQuality();
    weights += objective->settings.scoreContributionWeight;
  }
  // A weighted mean: weights 2 and 1 with qualities 0.9 and 0.6 give (1.8 + 0.6) / 3 = 0.8. An
  // empty list or a total weight of zero gives 0 instead of a division by zero.
  return weights > 0 ? weighted / weights : 0;
}

float Mission::CalculateExecutionQuality() const {
  const ScoringSystem* scoring = GameSystems::ScoringSystem();
  const std::vector<float> thresholds =
      scoring ? scoring->RatingThresholds() : std::vector<float>{};
  // A missing scoring system is passed as null, not as an empty list, because the two differ: an
  // empty list is accepted when there are no bonus objectives, null is not.
  return CalculateExecutionQuality(scoring ? &thresholds : nullptr);
}

float Mission::CalculateExecutionQuality(const std::vector<float>* thresholds) const {
  const PlayerObjectivesManager* objectives = _playerObjectivesManager.TryGet();
  if (!objectives) {
    engine::log::Error("PlayerObjectivesManager or its allObjectives are null.");
    return 0;
  }
  using Category = PlayerObjectiveSettings::Category;
  std::vector<PlayerObjective*> primary;
  std::vector<PlayerObjective*> bonus;
  for (const engine::Ref<PlayerObjective>& entry : objectives->allObjectives) {
    PlayerObjective* objective = entry.TryGet();
    // Empty references and objectives that are not countable are left out. Below, a category other
    // than Primary or Bonus adds nothing either.
    if (!objective || !objective->settings.countable) continue;
    if (objective->settings.category == Category::Primary) primary.push_back(objective);
    if (objective->settings.category == Category::Bonus) bonus.push_back(objective);
  }
  // Receives the parts of the sum, which are used only by the error report below.
  QualityShares shares;
  const float result = CombineExecutionQuality(primary, bonus, thresholds, &shares);
  if (std::isnan(result)) {
    const GameManager* game = GameSystems::GameManager();
    engine::log::Error(
        "Mission {} CalculateExecutionQuality error, NaN result: primaryExecutionQuality: {}, "
        "bonusExecutionQuality: {}, allObjectives: {}, primaryObjectives: {}, bonusObjectives: {}",
        game ? game->currentLevelID : std::string(), engine::FormatFloat(shares.primary),
        engine::FormatFloat(shares.bonus), objectives->allObjectives.size(), primary.size(),
        bonus.size());
    for (const engine::Ref<PlayerObjective>& objective : objectives->allObjectives)
      if (objective) objective->DebugLog();
  }
  return result;
}

float Mission::CombineExecutionQuality(const std::vector<PlayerObjective*>& primary,
                                       const std::vector<PlayerObjective*>& bonus,
                                       const std::vector<float>* thresholds,
                                       QualityShares* shares) {
  // At most two bonus objectives lower the cap on what the primaries can reach.
  const std::size_t cappedBonus = std::min<std::size_t>(bonus.size(), 2);
  // The cap is read at size - 1 - cappedBonus, so the list must be longer than cappedBonus: two
  // bonus objectives need at least three thresholds. Without bonus objectives its length does not
  // matter.
  if (!thresholds || (cappedBonus >= 1 && thresholds->size() <= cappedBonus)) {
    engine::log::Error(
        "ScoringSystem.RatingThresholds is null or shorter than ratingThresholdByBonusObjectives.");
    return 0;
  }
  // With thresholds 0.5, 0.7 and 0.9, one bonus objective reads index 1 and caps the primaries at
  // 0.7; two or more read index 0 and cap them at 0.5. Without any, the primaries can reach 1.
  const float cap = bonus.empty() ? 1 : (*thresholds)[thresholds->size() - 1 - cappedBonus];
  const float primaryQuality = cap * CalculateWeightedContribution(primary);
  float bonusQuality = 0;
  if (!bonus.empty()) {
    // The bonus objectives split evenly what the cap leaves, each all or nothing by Success(),
    // whatever its weight. With a cap of 0.5 and two of them, each is worth 0.25; primaries at 0.8
    // and one success give 0.4 + 0.25 = 0.65.
    const float share = (1 - cap) / static_cast<float>(bonus.size());
    for (const PlayerObjective* objective : bonus)
      if (objective->Success()) bonusQuality += share;
  }
  if (shares) *shares = {primaryQuality, bonusQuality, cap};
  return primaryQuality + bonusQuality;
}

std::vector<PlayerObjectiveRecord> Mission::FetchPlayerObjectiveRecords() {
  // The list is rebuilt on each call, so repeated calls do not pile up records. The caller gets a
  // copy.
  playerObjectiveRecords.clear();
  PlayerObjectivesManager* objectives = _playerObjectivesManager.TryGet();
  if (!objectives) return playerObjectiveRecords;
  // Makes the records usable before the mission has been summarised, without evaluating a second
  // time.
  objectives->EvaluateObjectiveOutcomesIfNotYetEvaluated();
  for (PlayerObjectiveRecord& record : objectives->GatherObjectiveRecords()) {
    // Two records are the same only if both id and name match; the first one found is kept.
    const bool listed = std::any_of(
        playerObjectiveRecords.begin(), playerObjectiveRecords.end(),
        [&](const auto& known) { return known.id == record.id && known.name == record.name; });
    if (!listed) playerObjectiveRecords.push_back(std::move(record));
  }
  return playerObjectiveRecords;
}

}  // namespace game
