/*
 * Raises the game's static events by hand and checks which indicators the manager makes, keeps and
 * drops in answer. Boardings and objective targets get one indicator each, found again through the
 * object they are about, while a destroyed boat gets a score that goes by its own timing. The
 * manager's state is read from two containers, indicators and objectsWithIndicators, which have to
 * empty together when a boarding ends or the level is cleared. Removal is often checked a tick or
 * more after the event, to give the objects time to go.
 */
#include "game/ui/indicators/game_play_event_indicator_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/objects/level_objects_hierarchy.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/ui/indicators/game_play_event_indicator.h"
#include "game/ui/indicators/scoring_indicator.h"

namespace game {
namespace {

// The manager without a GUI system, so that indicators are made and destroyed plainly, and a
// boarding target and a boat the player can destroy.
class GamePlayEventIndicatorManagerTest : public ::testing::Test {
 protected:
  // The scene member is already built when this body runs, so the prefab references in it name
  // templates that are added only here. That is early enough, because no indicator is made until a
  // test raises an event.
  GamePlayEventIndicatorManagerTest() {
    scene.AddTemplate("Hud/BoardingIndicator", R"(
      name: BoardingIndicator
      components: [GamePlayEventIndicator: {}]
    )");
    scene.AddTemplate("Hud/Score", R"(
      name: Score
      components: [UILabel: {}, TweenColor: {duration: 0.5}, ScoringIndicator: {}]
    )");
    manager = scene["Hud"].GetComponent<GamePlayEventIndicatorManager>();
    boarding = scene["Ship/Boarding"].GetComponent<AIObjectiveTarget>();
  }
  // Counts the entries whose object still exists. A Ref reads as false once its object is
  // destroyed, so the result can be lower than the size of the list, and a list of nothing but
  // dead entries counts as 0.
  std::size_t Live() {
    std::size_t live = 0;
    for (const auto& indicator : manager->indicators)
      if (indicator) ++live;
    return live;
  }

  engine::TestScene scene{R"(
    - name: Hud
      components:
        - GamePlayEventIndicatorManager:
            spawnScoringIndicators: true
            scoringIndicatorPrefab: {template: Hud/Score}
    - name: Ship
      children:
        - name: Boarding
          components: [AIObjectiveTarget: {indicatorPrefab: {template: Hud/BoardingIndicator}}]
    - name: Boat
      components: [GamePlayStatsScript: {baseScoreValue: 250}]
    - name: Stray
      components: [GamePlayEventIndicator: {eventSender: /Boat}]
  )"};
  GamePlayEventIndicatorManager* manager = nullptr;
  AIObjectiveTarget* boarding = nullptr;
};

TEST_F(GamePlayEventIndicatorManagerTest, ABoardingGetsOneIndicatorUntilItEnds) {
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(boarding);
  // The same event again for the same target must find the indicator already made, so the size
  // stays 1.
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(boarding);
  ASSERT_EQ(manager->indicators.size(), 1u);
  engine::SceneObject* indicator = manager->IndicatorOf(boarding->object());
  ASSERT_NE(indicator, nullptr);
  // The link runs both ways: the manager finds the indicator from the boarding object, and the
  // indicator names that object as its sender.
  EXPECT_EQ(indicator->GetComponent<GamePlayEventIndicator>()->eventSender.TryGet(),
            &boarding->object());

  AIObjectiveTarget::OnAIObjectiveComplete.Raise(boarding);
  scene.RunTicks(1);
  EXPECT_TRUE(manager->indicators.empty());
  EXPECT_TRUE(manager->objectsWithIndicators.empty());
  EXPECT_EQ(Live(), 0u);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(boarding);
  EXPECT_EQ(manager->indicators.size(), 1u) << "a new boarding gets a new indicator";
}

TEST_F(GamePlayEventIndicatorManagerTest, AnIndicatorNotNeededGoesWithItsEntry) {
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(boarding);
  auto* indicator =
      manager->IndicatorOf(boarding->object())->GetComponent<GamePlayEventIndicator>();
  indicator->SendOnIndicatorNotNeededEvent();
  // The entry goes within the call itself, before any tick runs. The indicator's own object is
  // given one tick to be destroyed.
  EXPECT_TRUE(manager->objectsWithIndicators.empty());
  scene.RunTicks(1);
  EXPECT_EQ(Live(), 0u);

  // One about an object the manager does not follow is left to its own logic.
  scene["Stray"].GetComponent<GamePlayEventIndicator>()->SendOnIndicatorNotNeededEvent();
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Stray"].activeSelf());
}

TEST_F(GamePlayEventIndicatorManagerTest, AScoreReadsItsPointsAndGoesASecondAfterItsFade) {
  engine::ExpectErrorLog("ScoreBeacon cant find camera");  // this HUD has no world camera
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Raise(
      scene["Boat"].GetComponent<GamePlayStatsScript>());
  ASSERT_EQ(manager->indicators.size(), 1u);
  // Held as a Ref and not as a plain pointer, because the object is destroyed before the last
  // check and only a Ref can still be asked about it then.
  const engine::Ref<engine::SceneObject> score = manager->indicators.front();
  scene.RunTicks(1);
  EXPECT_EQ(score->GetComponent<engine::UILabel>()->text(), "250");
  // The template's colour tween lasts 0.5 seconds and the score stays a second longer, so it is
  // due to go at about 1.5 seconds. It is still there at 1.3 and gone at 1.6.
  scene.RunSeconds(1.3f);
  EXPECT_TRUE(score) << "the fade and a second after it are not over";
  scene.RunSeconds(0.3f);
  EXPECT_FALSE(score);
}

TEST_F(GamePlayEventIndicatorManagerTest, ADestroyedBoatsScoreDoesNotBlockTheCleanUp) {
  auto* boat = scene["Boat"].GetComponent<GamePlayStatsScript>();
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Raise(boat);
  ASSERT_EQ(manager->indicators.size(), 1u);
  auto* score = manager->indicators.front()->GetComponent<ScoringIndicator>();
  // The points and the sender are read before any tick has run, so both must be set on the
  // indicator while the event is being handled.
  EXPECT_EQ(score->baseScoreValue, 250);
  EXPECT_EQ(score->eventSender.TryGet(), &scene["Boat"]);
  // The boat goes inactive while its score is still in the list. The clean-up then meets an entry
  // whose sender is gone from play and must still get to the boarding's.
  scene["Boat"].SetActive(false);
  engine::ExpectErrorLog("ScoreBeacon cant find camera");  // this HUD has no world camera

  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(boarding);
  // No complete or aborted event follows, so the target going inactive has to be enough for the
  // manager to drop its indicator within three ticks.
  scene["Ship/Boarding"].SetActive(false);
  scene.RunTicks(3);
  EXPECT_EQ(manager->IndicatorOf(boarding->object()), nullptr);
  EXPECT_TRUE(manager->objectsWithIndicators.empty());
}

TEST_F(GamePlayEventIndicatorManagerTest, ClearingBetweenLevelsForgetsEveryIndicator) {
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(boarding);
  // The boarding has not ended at this point, so the clearing alone must forget it. The same
  // target can then be given an indicator again, as the last check shows.
  manager->DesotryAllIndicators();
  scene.RunTicks(1);
  EXPECT_TRUE(manager->indicators.empty());
  EXPECT_TRUE(manager->objectsWithIndicators.empty());
  EXPECT_EQ(manager->IndicatorOf(boarding->object()), nullptr);
  AIObjectiveTarget::OnAIObjectiveInProgress.Raise(boarding);
  EXPECT_EQ(manager->indicators.size(), 1u) << "the next level's boarding gets one again";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The manager and an objective with two targets, kept inactive so that only the manager acts.
TEST(GamePlayEventIndicatorManagerObjectives, TheCurrentTargetHasTheOnlyObjectiveIndicator) {
  engine::TestScene scene(R"(
    - name: Hud
      components: [GamePlayEventIndicatorManager: {}]
    - name: Objectives
      active: false
      children:
        - name: Escort
          components: [PlayerObjective: {}]
          children:
            - name: Follow
              components: [PlayerObjectiveTarget: {gameplayEventIndicatorPrefab: {template: Hud/Marker}}]
            - name: Land
              components: [PlayerObjectiveTarget: {gameplayEventIndicatorPrefab: {template: Hud/Marker}}]
  )");
  scene.AddTemplate("Hud/Marker", "{name: Marker, components: [GamePlayEventIndicator: {}]}");
  auto* manager = scene["Hud"].GetComponent<GamePlayEventIndicatorManager>();
  auto* objective = scene["Objectives/Escort"].GetComponent<PlayerObjective>();
  auto* follow = scene["Objectives/Escort/Follow"].GetComponent<PlayerObjectiveTarget>();
  auto* land = scene["Objectives/Escort/Land"].GetComponent<PlayerObjectiveTarget>();
  // Set by hand before the event, which carries only the objective: the manager has to get from
  // there to the target that the indicator is for.
  objective->currentObjectiveTarget = follow;

  PlayerObjectivesManager::OnPlayerObjectiveChanged.Raise(objective, nullptr);
  ASSERT_NE(manager->IndicatorOf(follow->object()), nullptr);
  PlayerObjectivesManager::OnPlayerObjectiveChanged.Raise(objective, nullptr);
  EXPECT_EQ(manager->indicators.size(), 1u) << "one indicator per target";

  land->objectiveTargetState = ObjectiveState::NotStarted;
  // The first argument is the target that is now current and the second is the one it replaces.
  // Follow loses its indicator at once, without a tick, while Land gets none because its state is
  // still NotStarted.
  PlayerObjectivesManager::OnTargetOnPlayerObjectiveHasChanged.Raise(land, follow);
  EXPECT_EQ(manager->IndicatorOf(follow->object()), nullptr);
  EXPECT_EQ(manager->IndicatorOf(land->object()), nullptr) << "not yet in progress";
  land->objectiveTargetState = ObjectiveState::InProgress;
  // The event is raised again now that Land is in progress, with null for the old target because
  // none is being left this time.
  PlayerObjectivesManager::OnTargetOnPlayerObjectiveHasChanged.Raise(land, nullptr);
  EXPECT_NE(manager->IndicatorOf(land->object()), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GamePlayEventIndicatorManagerObjectives,
     AnObjectiveUnderWayWhenTheHudComesUpGetsOneIndicator) {
  engine::TestScene scene(R"(
    - name: Level
      components: [LevelSystems: {}]
    - name: MissionManager
      components: [MissionManager: {}, PlayerObjectivesManager: {}]
    - {name: LevelObjects, components: [LevelObjectsHierarchy: {}]}
    - name: Hud
      active: false
      components: [GamePlayEventIndicatorManager: {}]
    - name: Objectives
      active: false
      children:
        - name: Escort
          components: [PlayerObjective: {}]
          children:
            - name: Follow
              components: [PlayerObjectiveTarget: {gameplayEventIndicatorPrefab: {template: Hud/Marker}}]
  )");
  scene.AddTemplate("Hud/Marker", "{name: Marker, components: [GamePlayEventIndicator: {}]}");
  auto* objective = scene["Objectives/Escort"].GetComponent<PlayerObjective>();
  auto* follow = scene["Objectives/Escort/Follow"].GetComponent<PlayerObjectiveTarget>();
  objective->currentObjectiveTarget = follow;
  // The objective is listed while the HUD is still inactive, and this test raises no change event.
  // The manager can learn of it only by looking at the objectives in progress when it becomes
  // active.
  scene["MissionManager"].GetComponent<PlayerObjectivesManager>()->playerObjectivesInProgress = {
      engine::Ref<PlayerObjective>(*objective)};
  auto* manager = scene["Hud"].GetComponent<GamePlayEventIndicatorManager>();

  scene["Hud"].SetActive(true);
  ASSERT_EQ(manager->indicators.size(), 1u);
  EXPECT_NE(manager->IndicatorOf(follow->object()), nullptr);
  scene["Hud"].SetActive(false);
  // Becoming active a second time meets the same objective still in progress, so the manager has
  // to notice that its target already has an indicator.
  scene["Hud"].SetActive(true);
  EXPECT_EQ(manager->indicators.size(), 1u) << "the HUD shown again makes no second one";
}

}  // namespace
}  // namespace game
