#pragma once

// The authored settings of a player objective: how its targets relate to one another, who
// drives whom, how it starts, whether it may be completed or attempted more than once, and how
// its progress, quality and success are worked out at the end of the mission.

#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/type.h"
#include "game/core/text/text_database_data.h"

namespace game {

struct PlayerObjectiveSettings {
  enum class DisplaySetting { PrimaryObjectvies = 0, BonusObjectives = 1, DontDisplay = 2 };
  enum class DisplayFormat {
    Boolean = 0,
    Fractional = 1,
    Percentage = 2,
    BooleanIfSuccessElseFractional = 3,
    BooleanIfSuccessElsePercentage = 4,
  };
  enum class StartTrigger {
    OnEnable = 0,
    OnTriggerEnter = 1,
    ExternalTrigger = 2,
    ObjectiveTargetsAdded = 3
  };
  enum class TargetRelationship {
    Independent = 0,
    Sequence = 1,
    ExclusiveSingleTarget = 2,
    HighestPrioritySequence = 3,
  };
  enum class ObjectiveControl {
    ObjectiveControlsTargets = 0,
    TargetsControlsObjective = 1,
    ObjectiveIsObserver = 2,
  };
  enum class CompletionBehaviour { CanOnlyBeCompletedOcce = 0, CanBeCompletedMultipleTimes = 1 };
  enum class SuccessCriteria {
    State = 0,
    ScoreRating = 1,
    Progress = 2,
    StateAndScoreRating = 3,
    NotFailed = 4,
  };
  enum class Category { Primary = 0, Bonus = 1, GameFlow = 2 };
  enum class ScoreRatingCalculation {
    FetchFromTarget = 0,
    UseObjectiveTargetCount = 1,
    CustomOverride = 2
  };
  enum class ProgressCalculation {
    ObjectiveTargetsCompleted = 0,
    NoObjectiveTargetsFailed = 1,
    FetchedFromObjectiveTargets = 2,
    CustomOverride = 3,
  };

  bool mandatory = false;  ///< The mission succeeds only when every mandatory one succeeds.
  bool countable = false;  ///< Counts towards the level's primary or bonus result.
  bool isMissionCritical = false;
  int startPriority = 0;  ///< Smaller comes first among the objectives in progress.
  bool cargoShipObjective = false;
  bool objectiveTargetIsOnCargoShip = false;
  int cargoShipNumber = 0;  ///< Index into the mission's cargo ships.
  std::string objectiveTargetNameOnShip;
  bool objectiveTargetIsOnPlayerVehicle = false;
  TextDatabaseData displayName;
  TextDatabaseData displayFailText;
  bool displayInHeaderWidget = true;
  std::string name;
  DisplaySetting displaySetting = DisplaySetting::PrimaryObjectvies;
  DisplayFormat displayFormat = DisplayFormat::Boolean;
  StartTrigger startTrigger = StartTrigger::OnEnable;
  TargetRelationship targetRelationship = TargetRelationship::Independent;
  float delayBetweenTargetSwitching = 0;  ///< Game seconds before a sequence moves on.
  ObjectiveControl controlRelationship = ObjectiveControl::ObjectiveControlsTargets;
  bool noObjectiveTargetsEqualsFail = false;
  CompletionBehaviour completionBehaviour = CompletionBehaviour::CanOnlyBeCompletedOcce;
  bool allowMultipleAttempts = false;
  bool abortResets = false;
  SuccessCriteria successCriteria = SuccessCriteria::State;
  float successThreshold = 1;  ///< 0..1, compared with quality or progress.
  Category category = Category::Primary;
  float scoreContributionWeight = 1;
  ScoreRatingCalculation scoreRatingCalculation = ScoreRatingCalculation::FetchFromTarget;
  ProgressCalculation progressCalculation = ProgressCalculation::ObjectiveTargetsCompleted;

  static void Describe(engine::Type<PlayerObjectiveSettings>& type);
};
ENUM_NAMES(PlayerObjectiveSettings::DisplaySetting, PrimaryObjectvies, BonusObjectives,
           DontDisplay);
ENUM_NAMES(PlayerObjectiveSettings::DisplayFormat, Boolean, Fractional, Percentage,
           BooleanIfSuccessElseFractional, BooleanIfSuccessElsePercentage);
ENUM_NAMES(PlayerObjectiveSettings::StartTrigger, OnEnable, OnTriggerEnter, ExternalTrigger,
           ObjectiveTargetsAdded);
ENUM_NAMES(PlayerObjectiveSettings::TargetRelationship, Independent, Sequence,
           ExclusiveSingleTarget, HighestPrioritySequence);
ENUM_NAMES(PlayerObjectiveSettings::ObjectiveControl, ObjectiveControlsTargets,
           TargetsControlsObjective, ObjectiveIsObserver);
ENUM_NAMES(PlayerObjectiveSettings::CompletionBehaviour, CanOnlyBeCompletedOcce,
           CanBeCompletedMultipleTimes);
ENUM_NAMES(PlayerObjectiveSettings::SuccessCriteria, State, ScoreRating, Progress,
           StateAndScoreRating, NotFailed);
ENUM_NAMES(PlayerObjectiveSettings::Category, Primary, Bonus, GameFlow);
ENUM_NAMES(PlayerObjectiveSettings::ScoreRatingCalculation, FetchFromTarget,
           UseObjectiveTargetCount, CustomOverride);
ENUM_NAMES(PlayerObjectiveSettings::ProgressCalculation, ObjectiveTargetsCompleted,
           NoObjectiveTargetsFailed, FetchedFromObjectiveTargets, CustomOverride);

}  // namespace game
