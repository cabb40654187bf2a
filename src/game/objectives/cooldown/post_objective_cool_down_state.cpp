/*
 * Each enable starts one pass of the `Check` routine, which reads the objective's result after a
 * delay and plays out its consequences in order: notification, achievement, pop-ups, state change.
 * The steps are timed by waits inside the routine, so their order in the code is their order on
 * screen. `objectiveToCheck` must be set, as it is dereferenced without a test. The state machine
 * is looked up once, at creation, on this object or above it.
 */
#include "game/objectives/cooldown/post_objective_cool_down_state.h"
#include "game/progress/detectors/publish_achievement.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/core/pools/object_pool_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/progress/achievements.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/popups/display_achivement_pop_up.h"
#include "game/ui/screen_manager.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

void PostObjectiveCoolDownState::Describe(engine::Type<PostObjectiveCoolDownState>& type) {
  using P = PostObjectiveCoolDownState;
  type.Field("delayForCompletionCheck", &P::delayForCompletionCheck, "seconds")
      .Field("delayForStateChange", &P::delayForStateChange, "seconds")
      .Field("waitForNotificationToFinish", &P::waitForNotificationToFinish)
      .Field("achievementShortID", &P::achievementShortID)
      .Field("delayForAchievementPopUp", &P::delayForAchievementPopUp, "seconds")
      .Field("firstTimeCompletedNotificationPrefab", &P::firstTimeCompletedNotificationPrefab)
      .Field("completedNotificationPrefab", &P::completedNotificationPrefab)
      .Field("failedNotificationPrefab", &P::failedNotificationPrefab)
      .Field("objectiveToCheck", &P::objectiveToCheck)
      .Operation("ResetComponent", &P::ResetComponent);
}
REGISTER_COMPONENT(PostObjectiveCoolDownState, engine::Component);

void PostObjectiveCoolDownState::OnCreate() {
  m_stateMachine = object().GetComponentInParent<GameObjectStateMachine>();
}

void PostObjectiveCoolDownState::OnEnable() {
  // Forgets the text of an earlier pass before the new one begins.
  m_instantiateIngameText = nullptr;
  StartRoutine(Check());
}

// A missing screen manager, screen or pop-up component counts as nothing showing, so the wait in
// `Check` ends instead of holding the state forever.
bool PostObjectiveCoolDownState::PopUpsShowing() {
  const ScreenManager* screens = ScreenManager::instance.TryGet();
  const InGameScreenObject* screen = screens ? screens->ingameScreen.TryGet() : nullptr;
  const DisplayAchivementPopUp* popUps =
      screen ? screen->object().GetComponentInChildren<DisplayAchivementPopUp>(true) : nullptr;
  return popUps && popUps->Displaying();
}

// A failed attempt gets the failure notification whatever the count. A completed one gets the
// first-time prefab when the count is 1 and the ordinary one otherwise, for example at 3. The
// result may be null if that prefab is unset.
engine::SceneObject* PostObjectiveCoolDownState::ChooseNotification() const {
  const PlayerObjective& objective = *objectiveToCheck;
  const bool completed =
      objective.previousEndState == ObjectiveState::Completed || objective.FakeCompletion();
  if (!completed) return failedNotificationPrefab.TryGet();
  return objective.numberOfCompletions == 1 ? firstTimeCompletedNotificationPrefab.TryGet()
                                            : completedNotificationPrefab.TryGet();
}

// With the default delays and a text of 2 seconds, a first completion that publishes its
// achievement changes state after 1 + 2 + 0.5 + 0.5 = 4 seconds at the earliest, and later if
// pop-ups are still showing.
engine::Routine PostObjectiveCoolDownState::Check() {
  co_await engine::Seconds(delayForCompletionCheck);
  const PlayerObjective& objective = *objectiveToCheck;
  const bool completed =
      objective.previousEndState == ObjectiveState::Completed || objective.FakeCompletion();
  // A completed attempt that was never counted leaves the script in this state.
  if (completed && objective.numberOfCompletions == 0) co_return;
  // The achievement step lies inside this block, so without a prefab for the result the routine
  // goes straight to the delay before the state change.
  if (engine::SceneObject* notification = ChooseNotification()) {
    // The notification appears at the prefab's own position, unrotated: glm's quaternion
    // constructor takes w first, so these values are the identity.
    engine::SceneObject* shown = ObjectPoolManager::CreatePooled(
        *notification, notification->position(), glm::quat(1, 0, 0, 0));
    m_instantiateIngameText = shown ? shown->GetComponent<InstantiateIngameText>() : nullptr;
    if (InstantiateIngameText* text = m_instantiateIngameText.TryGet();
        text && waitForNotificationToFinish) {
      engine::log::Info("PostObjectiveCoolDownState _DisplayAndChangeState: will wait: {}",
                        text->TotalDisplayTime());
      co_await engine::Seconds(text->TotalDisplayTime());
    }
    if (!achievementShortID.empty()) {
      const Achievements* achievements = GameSystems::Achievements();
      const bool earned = achievements && achievements->CheckIfCompleted(achievementShortID);
      // The count can still be 1 on a later pass, after a failed attempt for instance, so the
      // stored achievement is checked as well to avoid publishing it again.
      if (objective.numberOfCompletions == 1 && !earned) {
        PublishAchievement(achievementShortID);
        // The poll below stops at the first frame with nothing showing, so this pause comes first
        // to give the new pop-up time to appear.
        co_await engine::Seconds(delayForAchievementPopUp);
      }
      while (PopUpsShowing()) co_await engine::NextFrame();
    }
  }
  co_await engine::Seconds(delayForStateChange);
  if (GameObjectStateMachine* machine = m_stateMachine.TryGet()) machine->ChangeState();
}

}  // namespace game
