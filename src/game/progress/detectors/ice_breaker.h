#pragma once

// Detects the ice-breaker feat: a run of icebergs destroyed by the player, each within a short
// time of the one before. A longer gap starts the count again. Developer builds can also award
// it with the key I, for testing the pop-up.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/routine.h"

namespace game {

class GamePlayStatsScript;

class IceBreaker : public engine::Component {
 public:
  enum class State { NotStarted = 0, InProgress = 1, Completed = 2 };

  std::string shortID = "IceBreaker";
  float maxTimeInBetween = 1.25f;  ///< Seconds allowed from one iceberg to the next.
  int requiredSequenceLength = 5;
  State state = State::NotStarted;
  int currentSequenceLength = 0;

  void Completed();
  void GoToInProgress() { state = State::InProgress; }
  void Abort();

  static void Describe(engine::Type<IceBreaker>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlayerDestroyedAnObject(GamePlayStatsScript* levelObjectStats);
  engine::Routine CountDown();

  engine::RoutineHandle countDown_;
};
ENUM_NAMES(IceBreaker::State, NotStarted, InProgress, Completed);

}  // namespace game
