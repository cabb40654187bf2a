/*
 * Checks the components that let a level script start objectives, send messages when an objective
 * or target reaches a state, and open a landing pad. Most scenes add one such component to the
 * same two objectives. Because Second has no targets, starting it completes it at once, so its
 * numberOfCompletions shows whether a StartObjective message arrived.
 */
#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/level/spawning/player_spawn_point.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/objectives/triggers/allow_landing_when_objective_is_not_in_progress.h"

namespace game {
namespace {

using engine::TestScene;

// Two objectives started from outside: "First" with one target, "Second" with none (so that a
// start completes it at once and counts the completion).
constexpr const char* kTwoObjectives = R"(
    - name: First
      components:
        - PlayerObjective: {objectiveTargets: [T], settings: {startTrigger: ExternalTrigger,
                            targetRelationship: ExclusiveSingleTarget}}
      children: [{name: T, components: [PlayerObjectiveTarget]}]
    - name: Second
      components: [PlayerObjective: {settings: {startTrigger: ExternalTrigger}}]
)";

// The path must name an object that carries a PlayerObjective, as the component is dereferenced
// without a check.
PlayerObjective& Objective(TestScene& scene, std::string_view path) {
  return *scene[path].GetComponent<PlayerObjective>();
}

TEST(StartObjective, StartsItsObjectiveEachTimeItsStateIsEntered) {
  TestScene scene(std::string(kTwoObjectives) + R"(
    - name: State
      active: false
      components: [StartObjective: {targetObjective: /First}]
  )");
  // State is authored inactive, so building the scene starts nothing and the first attempt comes
  // from switching it on.
  PlayerObjective& first = Objective(scene, "First");
  EXPECT_EQ(first.state, ObjectiveState::NotStarted);
  scene["State"].SetActive(true);
  EXPECT_EQ(first.state, ObjectiveState::InProgress);
  EXPECT_EQ(first.numberOfAttempts, 1);
  scene["State"].SetActive(false);
  scene["State"].SetActive(true);  // ignored while it runs
  EXPECT_EQ(first.numberOfAttempts, 1);
}

TEST(StartFollowUpObjective, StartsTheFollowUpOnlyOnceTheFirstHasCompleted) {
  TestScene scene(std::string(kTwoObjectives) + R"(
    - name: Next
      active: false
      components: [StartFollowUpObjective: {objectiveToCheck: /Second, followUpObjective: /First}]
  )");
  scene["Next"].SetActive(true);
  EXPECT_EQ(Objective(scene, "First").state, ObjectiveState::NotStarted);
  scene["Next"].SetActive(false);
  // Completes Second on the spot. No tick runs in this test, so what it sees is what entering the
  // state does by itself. Next was switched off beforehand so that it can be entered again and
  // look at Second afresh.
  Objective(scene, "Second").StartObjective();
  scene["Next"].SetActive(true);
  EXPECT_EQ(Objective(scene, "First").state, ObjectiveState::InProgress);
}

TEST(SendMessageOnPlayerObjectiveStateChange, SendsOnceWhenTheStateIsReached) {
  TestScene scene(std::string(kTwoObjectives) + R"(
    - name: Bridge
      components:
        - SendMessageOnPlayerObjectiveStateChange:
            objectiveToTrack: /First
            stateThatTriggersMessage: InProgress
            findGameObjectByName: Second
            message: StartObjective
  )");
  PlayerObjective& second = Objective(scene, "Second");
  scene.RunTicks(2);
  // Two ticks have passed with First not yet started, so the bridge has had its chance to send too
  // early.
  EXPECT_EQ(second.numberOfCompletions, 0);
  Objective(scene, "First").StartObjective();
  scene.RunTicks(1);
  EXPECT_EQ(second.numberOfCompletions, 1);
  Objective(scene, "First").ResetObjective();
  // Puts First back in the tracked state by hand. The count has to stay at 1 over the next two
  // ticks, as the bridge has already sent its message.
  Objective(scene, "First").state = ObjectiveState::InProgress;
  scene.RunTicks(2);
  EXPECT_EQ(second.numberOfCompletions, 1);
}

TEST(SendMessageOnPlayerObjectiveStateChange, LogsAReceiverThatCannotBeFound) {
  // Registered before the scene exists, so that the error is already expected when it is logged.
  // The text names both the object that carries the trigger and the receiver it looked for.
  engine::ExpectErrorLog(
      "The SendMessageTrigger on: Bridge Cant Find it's targetGameObject with the name Nobody");
  TestScene scene(std::string(kTwoObjectives) + R"(
    - name: Bridge
      components:
        - SendMessageOnPlayerObjectiveStateChange: {objectiveToTrack: /First,
                                                    findGameObjectByName: Nobody, message: Go}
  )");
  scene.RunTicks(1);
}

TEST(SendMessageOnAIObjectiveTargetStateChange, SendsOnceWhenTheEnemiesTargetReachesTheState) {
  TestScene scene(std::string(kTwoObjectives) + R"(
    - name: Ship
      components: [AIObjectiveTarget: {completionType: Points}]
    - name: Bridge
      components:
        - SendMessageOnAIObjectiveTargetStateChange:
            objectiveToTrack: /Ship
            stateThatTriggersMessage: Completed
            findGameObjectByName: Second
            message: StartObjective
  )");
  auto& ship = *scene["Ship"].GetComponent<AIObjectiveTarget>();
  PlayerObjective& second = Objective(scene, "Second");
  scene.RunTicks(2);
  EXPECT_EQ(second.numberOfCompletions, 0);
  // The state is written straight to the target, with no points scored; the tick that follows lets
  // the bridge notice it.
  ship.objectiveTargetState = ObjectiveState::Completed;
  scene.RunTicks(1);
  EXPECT_EQ(second.numberOfCompletions, 1);
  // Second is reset so that another start could complete it again, while the ship stays Completed.
  // A bridge that sent on every tick would therefore raise the count above 1.
  Objective(scene, "Second").ResetObjective();
  scene.RunTicks(2);
  EXPECT_EQ(second.numberOfCompletions, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(AllowLandingWhenObjectiveIsNotInProgress, OpensThePadBetweenAttemptsOnly) {
  // Without the extra condition the pad is open before the first attempt. With it the pad stays
  // shut, since First has not been completed yet.
  for (bool afterFirstCompletion : {false, true}) {
    TestScene scene(std::string(kTwoObjectives) + R"(
    - name: Pad
      components: [PlayerSpawnPoint]
    - name: Control
      components: [AllowLandingWhenObjectiveIsNotInProgress: {objectiveToCheck: /First,
                                                              spawnPointToControl: /Pad,
                                                              objectiveMustHaveBeenCompletedOnce: )" +
                    std::string(afterFirstCompletion ? "true" : "false") + R"(}]
    )");
    auto& pad = *scene["Pad"].GetComponent<PlayerSpawnPoint>();
    scene.RunTicks(1);
    EXPECT_EQ(pad.landingEnabled, !afterFirstCompletion);
    Objective(scene, "First").StartObjective();
    scene.RunTicks(1);
    // Shut in both cases, because First is now in progress. It has a target still to be met, so
    // unlike Second it does not complete as soon as it starts.
    EXPECT_FALSE(pad.landingEnabled);
  }
}

}  // namespace
}  // namespace game
