#pragma once

// The level's mission, on the mission controller's object: where airborne and surface enemies
// may appear, whether the failure of a mission-critical objective ends the mission, and the
// mission's results once it has been summarised. Mission kinds derive from it and extend its
// enable and disable handlers.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "game/objectives/objectives/player_objective_record.h"

namespace game {

class PlayerObjective;
class PlayerObjectivesManager;

class Mission : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> airbourneSpawnpoints;
  std::vector<engine::Ref<engine::SceneObject>> surfaceSpawnpoints;
  bool missionCriticalObjectiveFailsLevel = true;
  engine::Ref<engine::SceneObject> completionCutScenePrefab;  ///< A template, or none.
  bool evaluatedAndSummarized = false;
  bool succees = false;        ///< Every mandatory objective succeeded.
  float ExecutionQuality = 0;  ///< 0..1.
  std::vector<PlayerObjectiveRecord> playerObjectiveRecords;
  engine::Ref<PlayerObjectivesManager> _playerObjectivesManager;  ///< On the same object.

  /// Evaluates every objective, then sets the three results once they are all evaluated.
  void SummarizeMission();
  /// The level's quality: the primary objectives' weighted quality, capped below the top star
  /// thresholds when there are bonus objectives, plus an equal share of the rest per bonus won.
  float CalculateExecutionQuality() const;
  /// The same against the given ascending star thresholds (none: the scoring system is
  /// missing). A result that is not a number is logged with its parts and still returned.
  float CalculateExecutionQuality(const std::vector<float>* thresholds) const;

  /// The two shares of an execution quality: the capped primaries' and the bonuses'.
  struct QualityShares {
    float primary = 0;
    float bonus = 0;
    float primaryCap = 1;  ///< The most that the primaries can give; the bonuses share the rest.
  };
  /// The quality from the countable primary and bonus objectives and the ascending star
  /// thresholds (none: the scoring system is missing); 0, with an error, when the thresholds
  /// cannot cap the primaries. `shares`, when given, receives the two parts of the sum.
  static float CombineExecutionQuality(const std::vector<PlayerObjective*>& primary,
                                       const std::vector<PlayerObjective*>& bonus,
                                       const std::vector<float>* thresholds,
                                       QualityShares* shares = nullptr);
  /// The objectives' qualities weighted by their score contribution; 0 without weight.
  static float CalculateWeightedContribution(const std::vector<PlayerObjective*>& objectives);
  /// A fresh record of every objective, kept in `playerObjectiveRecords`.
  std::vector<PlayerObjectiveRecord> FetchPlayerObjectiveRecords();

  /// A mission-critical objective failed: ends the mission unless this mission goes on.
  void OnMissionCriticalObjectiveFailed();

  static void Describe(engine::Type<Mission>& type);

 protected:
  /// The level's fail text becomes the first line of the failed critical objective's text.
  void TakeFailTextFromFailedObjective();
  // Mission kinds extend these, calling them first: they carry the subscription to the
  // objectives' mission-critical failures.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SumarizeMissionCoroutine();
};

/// The plain mission.
class BasicMission : public Mission {
 public:
  static void Describe(engine::Type<BasicMission>& type);
};

}  // namespace game
