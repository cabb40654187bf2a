#pragma once

// The level's mission controller, on the level object "MissionManager" beside its one `Mission`.
// It owns the mission state machine, whose scripted states carry the mission from its opening
// through play to its evaluation and end sequence, and keeps the mission state that the rest of
// the level polls: turrets fire and the helicopter takes damage only while it is `InProgress`.
//
//   NotStarted -> InProgress -> (ContentComplete) -> Ended
//
// Each start of the level moves the machine one step along its sequence.
//
// | operation (by name) | effect                                                    |
// |---------------------|-----------------------------------------------------------|
// | StartMission        | into InProgress, once                                     |
// | ContentComplete     | into ContentComplete                                      |
// | EndMission          | into Ended, and the machine to `goToStateWhenMissionEnds` |
// | EvaulateMissionOutcome | the mission summarises its objectives                  |

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace game {

class GameObjectStateMachine;
class Mission;

class MissionManager : public engine::Component {
 public:
  enum class State { NotStarted = 0, InProgress = 1, ContentComplete = 2, Ended = 3 };

  engine::Ref<GameObjectStateMachine> missionStateFSM;
  State state = State::NotStarted;
  /// The state entered when the mission ends: the one that evaluates the outcome.
  engine::Ref<engine::SceneObject> goToStateWhenMissionEnds;
  engine::Ref<game::Mission> mission;  ///< On the same object; found at creation.

  void StartMission();
  void ContentComplete();
  void EndMission();
  /// Starts the mission's summary of its objectives.
  void EvaulateMissionOutcome();
  bool missionEvaluated() const;
  bool CheckSuccess() const;

  static void Describe(engine::Type<MissionManager>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStartLevel();
  /// The player's survival counts from the moment the player is given the helicopter.
  engine::Routine WaitForPlayerToSpawnBeforeWeStartTrackingPlayerDeath();
};
ENUM_NAMES(MissionManager::State, NotStarted, InProgress, ContentComplete, Ended);

}  // namespace game
