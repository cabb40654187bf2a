#pragma once

// The cool-down state after an attempt at a repeatable challenge, such as a race against the
// clock: it shows how the attempt went (a first completion, a later one, or a failure), earns
// the challenge's achievement on the first completion, waits for the notification and the
// achievement pop-up, and then moves its state machine on.
//
// | operation (by name) | effect                          |
// |---------------------|---------------------------------|
// | ResetComponent      | forgets the notification shown  |

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class GameObjectStateMachine;
class InstantiateIngameText;
class PlayerObjective;

class PostObjectiveCoolDownState : public engine::Component {
 public:
  float delayForCompletionCheck = 1;  ///< Seconds before the result is read.
  float delayForStateChange = 0.5f;   ///< Seconds before the state machine moves on.
  bool waitForNotificationToFinish = true;
  std::string achievementShortID = "TarrowCut";  ///< Earned by the first completion; empty: none.
  float delayForAchievementPopUp = 0.5f;         ///< Seconds.
  engine::Ref<engine::SceneObject> firstTimeCompletedNotificationPrefab;
  engine::Ref<engine::SceneObject> completedNotificationPrefab;
  engine::Ref<engine::SceneObject> failedNotificationPrefab;
  engine::Ref<PlayerObjective> objectiveToCheck;
  engine::Ref<InstantiateIngameText> m_instantiateIngameText;
  engine::Ref<GameObjectStateMachine> m_stateMachine;

  void ResetComponent() { m_instantiateIngameText = nullptr; }

  static void Describe(engine::Type<PostObjectiveCoolDownState>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine Check();
  engine::SceneObject* ChooseNotification() const;
  static bool PopUpsShowing();
};

}  // namespace game
