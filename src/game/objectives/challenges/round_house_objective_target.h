#pragma once

// A stunt: a ring of checkpoints laid around a ship or a tower, and a round house is a flight
// through all of them in ring order, either way round, ending where it began, with no pause
// longer than `maxTriggerInterval` between two of them. Round houses in a row are counted and
// shown; the first one of a level earns an achievement. It stands beside the objectives that
// rate the level.
//
// | operation (by name) | effect                                |
// |---------------------|---------------------------------------|
// | StateFailed         | drops the attempt and the chain count |

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"
#include "game/level/triggers/objective_state.h"

namespace game {

class InstantiateIngameText;
class RoundHouseCheckpoint;

class RoundHouseObjectiveTarget : public engine::Component {
 public:
  enum class Direction { NotSet = 0, Ascending = 1, Descending = 2 };
  using Ring = std::vector<engine::Ref<RoundHouseCheckpoint>>;

  std::string shortdID = "RoundHouse";  ///< Achievement earned by the first completion.
  std::string startedText;
  TextDatabaseData localizedStartedText;
  std::string updateText;  ///< Kept for authoring; shown nowhere.
  TextDatabaseData localizedUpdateText;
  std::string completedText;  ///< Followed by " x " and the count.
  TextDatabaseData localizedCompletedText;
  float maxTriggerInterval = 0;  ///< Longest pause, seconds, between two checkpoints.
  int numberOfRoundHousesInOneGO = 0;
  Ring checkpoints;  ///< In ring order.
  ObjectiveState objectiveTargetState = ObjectiveState::NotStarted;
  Ring _remainingCompletionSequence;
  engine::Ref<InstantiateIngameText> _instantiateIngameText;
  engine::Ref<RoundHouseCheckpoint> _preivouslyTriggeredCheckPoint;
  float _timeForPreviousTriggerEvent = 0;  ///< Game seconds.
  Direction _direction = Direction::NotSet;
  std::string _currentDisplayText;
  bool _completedBefore = false;

  void OnCheckpointTriggered(RoundHouseCheckpoint* triggeredCheckPoint);
  void Reset();
  void StateFailed();
  Direction CheckDirection(const RoundHouseCheckpoint& triggeredCheckPoint);
  void BuildCompletionSequnce(const RoundHouseCheckpoint& triggeredCheckPoint);
  void DisplayNotification();
  void ReportCompleted();

  static void Describe(engine::Type<RoundHouseObjectiveTarget>& type);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine UpdateLocalizedText();
  int RingSize() const { return static_cast<int>(checkpoints.size()); }
};
ENUM_NAMES(RoundHouseObjectiveTarget::Direction, NotSet, Ascending, Descending);

}  // namespace game
