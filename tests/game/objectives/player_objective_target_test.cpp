/*
 * Drives objective targets through their states in small scenes built from text, and checks what
 * each setting does to them. A target is moved by direct calls, or left to its timer, its
 * children, the mission and level state or a master target. Watchers act as the scene runs, so
 * tests let time or ticks pass between a cause and its check, unless the result is expected within
 * the same call. Several scenes pair targets with opposite settings, so that one event shows both
 * outcomes. The last tests cover the bounds a target reports and the indicator it asks to have
 * pooled.
 */
#include "game/objectives/targets/player_objective_target.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/objects/pool_requirements_collector.h"
#include "game/level/registry/level_systems.h"

namespace game {
namespace {

using engine::TestScene;
using Target = PlayerObjectiveTarget;

// The component is dereferenced unchecked, so the path must name an object that carries a target.
// The reference must not be used after the scene is gone.
Target& TargetAt(TestScene& scene, std::string_view path) {
  return *scene[path].GetComponent<Target>();
}

TEST(PlayerObjectiveTarget, CompletionTimerCompletesAfterItsTimeAndAResetRefillsIt) {
  TestScene scene(R"(
    name: T
    components: [PlayerObjectiveTarget: {completionType: Timer, objectiveCompletionTime: 1,
                                         currentTime: 1}]
  )");
  Target& target = TargetAt(scene, "T");
  target.InProgress();
  // 0.9 seconds is short of the 1 second timer; the next run brings the total to 1.1, which is
  // past it.
  scene.RunSeconds(0.9f);
  EXPECT_EQ(target.objectiveTargetState, ObjectiveState::InProgress);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(target.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(target.progress, 1);

  // A reset undoes both the result and the elapsed time: the state goes back to NotStarted and
  // currentTime to the full 1.
  target.Reset();
  EXPECT_EQ(target.objectiveTargetState, ObjectiveState::NotStarted);
  EXPECT_FLOAT_EQ(target.currentTime, 1);
}

TEST(PlayerObjectiveTarget, AReachedResultIsNotOverturned) {
  TestScene scene(R"(
    - name: Robbed
      components: [PlayerObjectiveTarget]
    - name: Escorted
      components: [PlayerObjectiveTarget: {failCondition: Timer, objectiveCompletionTime: 1,
                                           currentTime: 1}]
  )");
  Target& robbed = TargetAt(scene, "Robbed");
  robbed.InProgress();
  robbed.Failed();
  // The first result stands, so a completion that comes after a failure changes nothing.
  robbed.Completed();
  EXPECT_EQ(robbed.objectiveTargetState, ObjectiveState::Failed);

  // A fail timer ends with the completion that beats it.
  Target& escorted = TargetAt(scene, "Escorted");
  escorted.InProgress();
  escorted.Completed();
  // Two seconds is twice the fail timer, so a timer that was still running would have shown itself
  // by now.
  scene.RunSeconds(2);
  EXPECT_EQ(escorted.objectiveTargetState, ObjectiveState::Completed);
}

TEST(PlayerObjectiveTarget, ARepeatableTargetReportsEachCompletionAndStartsAgain) {
  TestScene scene(R"(
    name: T
    components: [PlayerObjectiveTarget: {canBeCompletedMultipleTimes: true, completionType: Timer,
                                         objectiveCompletionTime: 0.5, currentTime: 0.5}]
  )");
  Target& target = TargetAt(scene, "T");
  int completions = 0;
  // The listener sees Completed, yet the state reads NotStarted once the run is over. Listeners
  // are therefore called before the automatic reset, and they must read the result during the
  // call.
  target.OnCompleted.Add([&](Target* t) {
    ++completions;
    EXPECT_EQ(t->objectiveTargetState, ObjectiveState::Completed);
  });
  target.InProgress();
  scene.RunSeconds(0.6f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(target.objectiveTargetState, ObjectiveState::NotStarted);
  scene.RunSeconds(2);  // its watchers were stopped with the reset
  EXPECT_EQ(completions, 1);
  // The timer does not restart by itself; a new InProgress starts another 0.5 seconds, which
  // brings the second completion.
  target.InProgress();
  scene.RunSeconds(0.6f);
  EXPECT_EQ(completions, 2);
}

TEST(PlayerObjectiveTarget, AbortEndsATargetInProgressOnceAndLogsTheSecondTime) {
  TestScene scene(R"(
    - {name: Plain, components: [PlayerObjectiveTarget]}
    - {name: Resetting, components: [PlayerObjectiveTarget: {abortResets: true}]}
  )");
  Target& plain = TargetAt(scene, "Plain");
  Target& resetting = TargetAt(scene, "Resetting");
  int aborts = 0;
  plain.OnAborted.Add([&](Target*) { ++aborts; });
  resetting.OnAborted.Add([&](Target*) { ++aborts; });
  plain.InProgress();
  resetting.InProgress();
  // Both targets report their abort once, 2 in all. What differs is the state left behind:
  // abortResets sends a target back to NotStarted, where it can be started again, while the plain
  // one stays Aborted.
  plain.Aborted();
  resetting.Aborted();
  EXPECT_EQ(plain.objectiveTargetState, ObjectiveState::Aborted);
  EXPECT_EQ(resetting.objectiveTargetState, ObjectiveState::NotStarted);
  EXPECT_EQ(aborts, 2);

  // A second abort is refused with an error and does not reach the listeners, so the count stays
  // at 2. The expected error is announced before the call that logs it.
  engine::ExpectErrorLog("can't abort twice: Plain");
  plain.Aborted();
  EXPECT_EQ(aborts, 2);
}

TEST(PlayerObjectiveTarget, MissionAndLevelWatchersEndTheTargetWhenTheirStateComes) {
  using Mission = MissionManager::State;
  // Both managers are fetched through the static accessors of LevelSystems further down, so the
  // scene has to hold these objects along with the targets.
  TestScene scene(R"(
    - {name: LevelSystems, components: [LevelSystems]}
    - {name: LevelManager, components: [LevelManager: {levelStateFSM: .}, GameObjectStateMachine]}
    - {name: MissionManager, components: [MissionManager]}
    - {name: LevelObjects}
    - name: Survive
      components: [PlayerObjectiveTarget: {completionType: NotFailedBeforeMissionEnd,
                                           failCondition: NotCompletedBeforeMissionEnd}]
    - name: Reach
      components: [PlayerObjectiveTarget: {failCondition: NotCompletedBeforeContentComplete}]
    - name: Hold
      components: [PlayerObjectiveTarget: {completionType: NotFailedBeforeContentComplete}]
    - name: Doomed
      components: [PlayerObjectiveTarget: {failCondition: LevelFailed}]
  )");
  // Doomed is left unstarted here, and the last check of the test relies on that.
  for (const char* name : {"Survive", "Reach", "Hold"}) TargetAt(scene, name).InProgress();
  MissionManager& mission = *LevelSystems::MissionManager();
  mission.state = Mission::InProgress;
  scene.RunTicks(3);
  // The check excludes the two results instead of naming one state, because Doomed is still
  // NotStarted while the other three are in progress.
  for (const char* name : {"Survive", "Reach", "Hold", "Doomed"}) {
    EXPECT_NE(TargetAt(scene, name).objectiveTargetState, ObjectiveState::Completed) << name;
    EXPECT_NE(TargetAt(scene, name).objectiveTargetState, ObjectiveState::Failed) << name;
  }

  // One state change splits the watchers: Reach fails because it had not completed in time, Hold
  // completes because it had not failed, and Survive, which waits for the mission's end, keeps
  // running.
  mission.state = Mission::ContentComplete;
  scene.RunTicks(2);
  EXPECT_EQ(TargetAt(scene, "Reach").objectiveTargetState, ObjectiveState::Failed);
  EXPECT_EQ(TargetAt(scene, "Hold").objectiveTargetState, ObjectiveState::Completed);
  EXPECT_EQ(TargetAt(scene, "Survive").objectiveTargetState, ObjectiveState::InProgress);

  // Surviving to the end is a success, not a failure to complete in time.
  mission.state = Mission::Ended;
  scene.RunTicks(2);
  // Survive ties both its completion and its failure to the mission's end, so both conditions hold
  // at once and the completion has to win.
  EXPECT_EQ(TargetAt(scene, "Survive").objectiveTargetState, ObjectiveState::Completed);

  // A target that watches the level fails with it, started or not.
  EXPECT_EQ(TargetAt(scene, "Doomed").objectiveTargetState, ObjectiveState::NotStarted);
  LevelSystems::LevelManager()->levelState = LevelState::Failed;
  scene.RunTicks(2);
  EXPECT_EQ(TargetAt(scene, "Doomed").objectiveTargetState, ObjectiveState::Failed);
}

TEST(PlayerObjectiveTarget, FollowsAMasterByItsRelationship) {
  TestScene scene(R"(
    - {name: Master, components: [PlayerObjectiveTarget]}
    - name: Both
      components: [PlayerObjectiveTarget: {masterObjectiveTarget: /Master, activationType: Master,
                                           masterObjectiveTargetRelationship: BothFailAndCompletion}]
    - name: Reference
      components: [PlayerObjectiveTarget: {masterObjectiveTarget: /Master}]
  )");
  Target& master = TargetAt(scene, "Master");
  Target& both = TargetAt(scene, "Both");
  master.InProgress();
  // With activationType Master the follower starts inside the master's own call, without a tick in
  // between.
  EXPECT_EQ(both.objectiveTargetState, ObjectiveState::InProgress);
  master.Failed();
  EXPECT_EQ(both.objectiveTargetState, ObjectiveState::InProgress) << "fails at the frame's end";
  scene.RunTicks(1);
  EXPECT_EQ(both.objectiveTargetState, ObjectiveState::Failed);
  // Reference names a master but no relationship, so neither the master's start nor its failure is
  // passed on to it.
  EXPECT_EQ(TargetAt(scene, "Reference").objectiveTargetState, ObjectiveState::NotStarted);
}

TEST(PlayerObjectiveTarget, CompletingOnAMasterCompletesAtOnce) {
  TestScene scene(R"(
    - {name: Master, components: [PlayerObjectiveTarget]}
    - name: Follower
      components: [PlayerObjectiveTarget: {masterObjectiveTarget: /Master,
                                           masterObjectiveTargetRelationship: CompletionTrigger}]
  )");
  // Unlike a failure, which needs a tick to arrive, this completion reaches the follower within
  // the call. The follower was not started either: it goes straight from NotStarted to Completed.
  TargetAt(scene, "Master").Completed();
  EXPECT_EQ(TargetAt(scene, "Follower").objectiveTargetState, ObjectiveState::Completed);
}

TEST(PlayerObjectiveTarget, MasterDepthCountsTheChainAndGivesUpBeyondThree) {
  TestScene scene(R"(
    - {name: L0, components: [PlayerObjectiveTarget]}
    - {name: L1, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /L0}]}
    - {name: L2, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /L1}]}
    - {name: L3, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /L2}]}
    - {name: L4, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /L3}]}
    - {name: L5, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /L4}]}
    - {name: CircleA, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /CircleB}]}
    - {name: CircleB, components: [PlayerObjectiveTarget: {masterObjectiveTarget: /CircleA}]}
  )");
  // Depth is the number of master links up to a target that has none: L3 leads over L2 and L1 to
  // L0, which makes 3. A longer chain gives 0, as if there were no master, and so does a circle,
  // where the walk would otherwise not end.
  const struct {
    const char* path;
    int depth;
  } cases[] = {{"L0", 0}, {"L1", 1}, {"L2", 2}, {"L3", 3}, {"L5", 0}, {"CircleA", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TargetAt(scene, c.path).GetMasterDependcyDepth(), c.depth) << c.path;

  // L4 is the shortest chain beyond the limit, with four links. A caller cannot tell its 0 from
  // that of a target without a master; the error log is what marks the difference.
  engine::ExpectErrorLog("PlayerObjectiveTarget : GetMasterDependcyDepth() too deep");
  EXPECT_EQ(TargetAt(scene, "L4").GetMasterDependcyDepth(), 0);
}

TEST(PlayerObjectiveTarget, ChildWatchersRateTheShareOfChildren) {
  TestScene scene(R"(
    - name: Destroy
      components: [PlayerObjectiveTarget: {completionType: NoChildObjectsRemaining}]
      children: [{name: A}, {name: B}, {name: C}, {name: D}]
    - name: Protect
      components: [PlayerObjectiveTarget: {failCondition: NoChildObjectsRemaining}]
      children: [{name: A}, {name: B}, {name: C}, {name: D}]
  )");
  Target& destroy = TargetAt(scene, "Destroy");
  Target& protect = TargetAt(scene, "Protect");
  destroy.InProgress();
  protect.InProgress();
  scene.RunTicks(1);
  // Protect starts from a whole rating and loses a share with each child, while Destroy earns one.
  EXPECT_FLOAT_EQ(protect.scoreRating, 1) << "nothing lost yet";
  // With one of four children gone, Destroy rates the share removed, 1/4 or 0.25, and Protect the
  // share left, 3/4 or 0.75, though both watch the same NoChildObjectsRemaining condition.
  scene["Destroy/A"].Destroy();
  scene["Protect/A"].Destroy();
  scene.RunTicks(2);
  EXPECT_FLOAT_EQ(destroy.progress, 0.25f);
  EXPECT_FLOAT_EQ(destroy.scoreRating, 0.25f);
  EXPECT_FLOAT_EQ(protect.scoreRating, 0.75f);

  for (const char* name : {"B", "C", "D"}) {
    scene[std::string("Destroy/") + name].Destroy();
    scene[std::string("Protect/") + name].Destroy();
  }
  scene.RunTicks(2);
  // The last child's loss completes one target and fails the other, and the ratings end at
  // opposite limits, 1 and 0.
  EXPECT_EQ(destroy.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_FLOAT_EQ(destroy.scoreRating, 1);
  EXPECT_EQ(protect.objectiveTargetState, ObjectiveState::Failed);
  EXPECT_FLOAT_EQ(protect.scoreRating, 0);
}

TEST(PlayerObjectiveTarget, ATargetThatGainsChildrenAfterItsEnableRatesNothingYet) {
  TestScene scene(R"(
    name: Destroy
    components: [PlayerObjectiveTarget: {completionType: NoChildObjectsRemaining}]
  )");
  Target& destroy = TargetAt(scene, "Destroy");
  // There were no children when the scene was built, so a share has no starting count to divide
  // by. Rating and progress must then read 0, and the late child still keeps the target from
  // completing.
  engine::World::Get().CreateObject("Late", &scene["Destroy"]);
  destroy.InProgress();
  scene.RunTicks(2);
  EXPECT_EQ(destroy.objectiveTargetState, ObjectiveState::InProgress);
  EXPECT_FLOAT_EQ(destroy.scoreRating, 0);
  EXPECT_FLOAT_EQ(destroy.progress, 0);
}

TEST(PlayerObjectiveTarget, AResetDuringTheNotificationCoolDownLetsTheNextStartNotify) {
  TestScene scene(R"(
    name: T
    components: [PlayerObjectiveTarget: {notificationCoolDown: 30}]
  )");
  Target& target = TargetAt(scene, "T");
  target.InProgress();
  EXPECT_TRUE(target.notificationCoolDownInProgress);
  // The reset has to clear the flag itself, because the 30 seconds are far from over. If it stayed
  // set, the next start would still count as cooling down.
  target.Reset();
  EXPECT_FALSE(target.notificationCoolDownInProgress);
  target.InProgress();
  EXPECT_TRUE(target.notificationCoolDownInProgress);
  // 31 seconds outlasts the cool-down of the second start, so here the flag clears by time and not
  // by a reset.
  scene.RunSeconds(31);
  EXPECT_FALSE(target.notificationCoolDownInProgress);
}

TEST(PlayerObjectiveTarget, TheBannerShowsOnlyATargetWithAHeaderTextAndADisplayMode) {
  TestScene scene(R"(
    - name: Shown
      components: [PlayerObjectiveTarget: {localizedHeaderText: {FieldID: Header_Escort},
                                           objectiveHeaderDisplayMode: Always}]
    - name: NoText
      components: [PlayerObjectiveTarget: {objectiveHeaderDisplayMode: Always}]
    - name: NoMode
      components: [PlayerObjectiveTarget: {localizedHeaderText: {FieldID: Header_Escort}}]
  )");
  // The targets are asked before they have been started, so the answers come from their settings:
  // Shown has both a text and a mode, and the other two lack one each.
  EXPECT_TRUE(TargetAt(scene, "Shown").DisplayInObjectiveWidgetWhenInProgress());
  EXPECT_FALSE(TargetAt(scene, "NoText").DisplayInObjectiveWidgetWhenInProgress());
  EXPECT_FALSE(TargetAt(scene, "NoMode").DisplayInObjectiveWidgetWhenInProgress());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(PlayerObjectiveTarget, BoundsFollowTheTargetAndItsChildrenWithoutShrinking) {
  engine::TestScene scene(R"(
    - name: Box
      position: [100, 0, 0]
      components: [PlayerObjectiveTarget: {boundSource: BoundsValue,
                                           boundsValue: {center: [0, 0, 0], extents: [5, 5, 5]}}]
    - name: Wrecks
      components: [PlayerObjectiveTarget: {boundSource: ChildTransforms,
                                           boundsUpdateEveryNthFrame: 1}]
      children:
        - {name: A, position: [10, 0, 0]}
        - {name: B, position: [-20, 0, 0]}
  )");
  auto& box = *scene["Box"].GetComponent<PlayerObjectiveTarget>();
  // The assert guards the index below. The configured centre is relative to the target, so centre
  // 0 on an object at x 100 gives 100, while the extents are passed on unchanged.
  ASSERT_EQ(box.Bounds().size(), 1u);
  EXPECT_EQ(box.Bounds()[0].center, glm::vec3(100, 0, 0));
  EXPECT_EQ(box.Bounds()[0].extents, glm::vec3(5, 5, 5));

  auto& wrecks = *scene["Wrecks"].GetComponent<PlayerObjectiveTarget>();
  // A at 10 and B at -20 span 30 along x.
  EXPECT_FLOAT_EQ(wrecks.Bounds()[0].size().x, 30);
  // A box made afresh from A alone would be smaller than 30. The target updates on every frame, so
  // two ticks are enough for a shrinking box to show.
  scene["Wrecks/B"].SetActive(false);
  scene.RunTicks(2);
  EXPECT_GE(wrecks.Bounds()[0].size().x, 30) << "a growing box never shrinks";
}

TEST(PlayerObjectiveTarget, AsksForOneOfEachIndicator) {
  engine::TestScene scene(R"(
    - name: T
      components: [PlayerObjectiveTarget: {gameplayEventIndicatorPrefab: /Marker}]
    - name: Marker
  )");
  // Asked the way the level's set-up asks every component before play.
  PoolRequirementsCollector collector;
  auto requirements = collector.UIElements(scene["T"]);
  // An empty list has to stop the test here, before its first entry is read.
  ASSERT_EQ(requirements.size(), 1u);
  EXPECT_EQ(requirements[0].prefab.TryGet(), &scene["Marker"]);
  EXPECT_EQ(requirements[0].count, 1);
}

}  // namespace
}  // namespace game
