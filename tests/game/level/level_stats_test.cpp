/*
 * Checks the figures a level keeps about itself: objects present and destroyed, points, convoy
 * progress, play time, frame rate, score and altitude. The tests feed the statistics by direct
 * calls, by the events that scored objects raise, or by letting ticks run. Several figures depend
 * on the level's state, so a step is often tried out of play and then in play. The score and
 * altitude tests build scenes of their own; the others share the fixture's.
 */
#include "game/level/stats/level_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/progress/scoring/game_play_stats_script.h"

#include "../partial_start.h"
#include "engine/scene/world.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/progress/scoring_system.h"
#include "game/services/i_ql_analytics.h"
#include "game/ui/gui_system.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;
using Type = LevelObjectType;

class LevelStatsTest : public ::testing::Test {
 protected:
  // The field levelStateFSM points at the manager's own object, which has no states beneath it, so
  // no state runs and the tests set the level's state themselves.
  LevelStatsTest()
      : scene(R"(
          - name: LevelSystems
            components: [LevelSystems]
            children:
              - name: LevelManager
                components: [LevelManager: {levelStateFSM: .}, GameObjectStateMachine, LevelStats]
              - {name: MissionManager, components: [MissionManager]}
          - {name: LevelObjects}
          - {name: Convoy_Start, position: [0, 0, 0]}
          - {name: Convoy_Finish, position: [0, 0, 400]}
          - {name: Gunboat}
          - {name: Raider}
          - {name: Tanker, position: [0, 0, 30]}
          - {name: Crate}
        )") {
    GameSystems::isReady = true;  // stands in for the main scene
    scene.RunTicks(2);
    stats = LevelSystems::LevelStats();
    manager = LevelSystems::LevelManager();
    // These events are static and outlive the fixture, while the handlers hold its this pointer.
    // The destructor clears them, or a later raise would call into a destroyed object.
    LevelStats::OnAllEnemiesDestroyed.Add([this] { ++allEnemiesGone; });
    LevelStats::OnAllDestructibleObjectsDestroyed.Add([this] { ++allDestructiblesGone; });
  }
  ~LevelStatsTest() override {
    LevelStats::OnAllEnemiesDestroyed.Clear();
    LevelStats::OnAllDestructibleObjectsDestroyed.Clear();
  }
  // Stands in for a state change in two parts: the field, which is read as ticks run, and the
  // event. The field comes first so that a listener reading it sees the new state.
  void Enter(LevelState state) {
    manager->levelState = state;
    LevelManager::OnLevelStateChanged.Raise(state);
  }
  void Play() { Enter(LevelState::Ingame); }
  SceneObject& at(const char* name) { return scene[name]; }

  TestScene scene;
  LevelStats* stats = nullptr;
  LevelManager* manager = nullptr;
  int allEnemiesGone = 0;
  int allDestructiblesGone = 0;
};

TEST_F(LevelStatsTest, CountsEachObjectOnceAndOnlyTheExitsOfListedOnes) {
  ASSERT_NE(stats, nullptr);
  // A pre-built pool's instance leaves without having entered.
  stats->OnRemoveLevelObjectFromGame(at("Gunboat"), Type::Enemy);
  stats->OnAddLevelObjectToGame(at("Gunboat"), Type::Enemy, 50);
  stats->OnAddLevelObjectToGame(at("Gunboat"), Type::Enemy, 50);
  stats->OnAddLevelObjectToGame(at("Raider"), Type::Enemy, 20);
  stats->OnAddLevelObjectToGame(at("Crate"), Type::DestructibleObject, 5);
  stats->OnAddLevelObjectToGame(at("Tanker"), Type::Friendly, 0);
  stats->OnAddLevelObjectToGame(at("Tanker"), Type::Friendly, 0);

  EXPECT_EQ(stats->numberOfEnemiesSpawned, 2);
  EXPECT_EQ(stats->numberOfActiveEnemies, 2);
  EXPECT_EQ(stats->activeEnemies.size(), 2u);
  EXPECT_EQ(stats->numberOfActiveFriendlies, 1);
  EXPECT_EQ(stats->numberOfDestructibleObjectsSpawned, 1);
  // 50 + 20 + 5 = 75, with Gunboat's 50 counted once; counting the repeat would give 125.
  EXPECT_EQ(stats->totalPointsAddedToGame, 75);

  stats->OnRemoveLevelObjectFromGame(at("Raider"), Type::Enemy);
  stats->OnRemoveLevelObjectFromGame(at("Raider"), Type::Enemy);
  // Leaving and being destroyed are separate: two exits of Raider lower the active count once,
  // from 2 to 1, and only this call raises the destroyed count.
  stats->OnPlayerDestroyedAnObject(Type::Enemy);
  EXPECT_EQ(stats->numberOfActiveEnemies, 1);
  EXPECT_EQ(stats->numberOfEnemiesDestroyed, 1);
  ASSERT_EQ(stats->activeEnemies.size(), 1u);
  EXPECT_EQ(stats->activeEnemies[0].TryGet(), &at("Gunboat"));
}

TEST_F(LevelStatsTest, HearsTheScoredObjectsThemselvesComeGoAndFall) {
  GamePlayStatsScript& raider = at("Raider").AddComponent<GamePlayStatsScript>();
  raider.type = Type::Enemy;
  raider.baseScoreValue = 20;
  // Raised on the class with no subscription in the test, so the statistics must be listening by
  // themselves. The type and the 20 points come from the script.
  GamePlayStatsScript::OnAddLevelObjectToGame.Raise(&at("Raider"), &raider);
  EXPECT_EQ(stats->numberOfActiveEnemies, 1);
  EXPECT_EQ(stats->totalPointsAddedToGame, 20);
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Raise(&raider);
  GamePlayStatsScript::OnRemoveLevelObjectFromGame.Raise(&at("Raider"), &raider);
  EXPECT_EQ(stats->numberOfEnemiesDestroyed, 1);
  EXPECT_EQ(stats->numberOfActiveEnemies, 0);
}

TEST_F(LevelStatsTest, RepeatsTheEmptinessNewsAtEveryChangeInPlayOnly) {
  stats->OnAddLevelObjectToGame(at("Tanker"), Type::Friendly, 0);  // not in play yet
  EXPECT_EQ(allEnemiesGone, 0);

  Play();
  stats->OnAddLevelObjectToGame(at("Crate"), Type::DestructibleObject, 5);
  EXPECT_EQ(allEnemiesGone, 1);
  EXPECT_EQ(allDestructiblesGone, 0);
  stats->OnAddLevelObjectToGame(at("Gunboat"), Type::Enemy, 50);
  EXPECT_EQ(allEnemiesGone, 1);
  stats->OnRemoveLevelObjectFromGame(at("Gunboat"), Type::Enemy);
  stats->OnRemoveLevelObjectFromGame(at("Crate"), Type::DestructibleObject);
  // Each exit leaves no enemy listed, so the count goes from 1 to 2 to 3. The crate is still
  // listed at the first exit, so the destructibles event comes only with the second.
  EXPECT_EQ(allEnemiesGone, 3);
  EXPECT_EQ(allDestructiblesGone, 1);
}

TEST_F(LevelStatsTest, MeasuresTheConvoyAndThePlayTime) {
  manager->levelState = LevelState::Setup;
  LevelManager::OnLevelStateChanged.Raise(LevelState::Setup);
  EXPECT_EQ(stats->distanceBetweenStartAndFinish, 400);

  stats->OnAddLevelObjectToGame(at("Tanker"), Type::Friendly, 0);
  scene.RunSeconds(1);
  EXPECT_EQ(stats->levelPlayTime, 0);  // not in play
  EXPECT_EQ(stats->distanceTravelled, 0);

  Play();
  scene.RunSeconds(1);
  EXPECT_NEAR(stats->levelPlayTime, 1, 0.02f);
  // The tanker never moves: 30 is its distance from Convoy_Start, not a way covered since it
  // joined.
  EXPECT_EQ(stats->distanceTravelled, 30);  // one ship is enough
  EXPECT_EQ(stats->freezeCount, 0);
}

// Keeps the frame-rate reports.
class FrameRateAnalytics : public IQLAnalytics {
 public:
  struct Report {
    float fps;
    int freezes;
  };
  std::vector<Report> reports;
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  void ReportFPS(float fps, int freezes) override { reports.push_back({fps, freezes}); }
  void ReportTime(const std::string&, float) override {}
  void ReportPlayThroughStarted() override {}
  void ReportPlayerSettingsUsed() override {}
  void ReportLevelCompleted(const std::string&, const std::string&, float) override {}
  void ReportGameCompleted() override {}
};

TEST_F(LevelStatsTest, AveragesTheFrameRateWhileTheMissionRunsAndReportsItAtTheEnd) {
  auto analytics = std::make_shared<FrameRateAnalytics>();
  DependencyLocator::Register<IQLAnalytics>(analytics);
  MissionManager& missions = *scene["LevelSystems/MissionManager"].GetComponent<MissionManager>();
  Play();
  scene.RunSeconds(1);
  EXPECT_EQ(stats->averageFPS, 0) << "no sample before the mission is under way";

  // Set by hand, since a sample needs a mission in progress as well as a level in play.
  missions.state = MissionManager::State::InProgress;
  scene.RunTicks(2);
  // Without a window the rate is ticks against tick time; the average starts from 0.
  EXPECT_EQ(stats->averageFPS, 30);
  Enter(LevelState::Paused);
  scene.RunSeconds(3);
  EXPECT_EQ(stats->averageFPS, 30) << "no sample while paused";
  Play();
  scene.RunSeconds(1);
  // Each sample is averaged with the value so far: (0 + 60) / 2 gave 30 and (30 + 60) / 2 gives
  // 45. One more sample in this second would take it above 50.
  EXPECT_EQ(stats->averageFPS, 45) << "sampled again as play resumes";
  EXPECT_TRUE(analytics->reports.empty());

  Enter(LevelState::Completed);
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_EQ(analytics->reports[0].fps, 45);
  EXPECT_EQ(analytics->reports[0].freezes, 0);
  scene.RunSeconds(3);
  EXPECT_EQ(stats->averageFPS, 45) << "sampling ends with play";
  EXPECT_EQ(analytics->reports.size(), 1u);

  // No play lies between the two endings: entering either state sends a report of its own.
  Enter(LevelState::Failed);
  EXPECT_EQ(analytics->reports.size(), 2u) << "a failed level reports too";
  // The locator is shared by the whole program, so the test's analytics must not stay registered.
  DependencyLocator::Register<IQLAnalytics>(nullptr);
}

TEST(LevelStatsScore, CountsEnteringEnemiesInTheScoreRecordAndCopiesTheScoreDuringPlay) {
  TestScene scene(R"(
    - {name: GameSystems, components: [GameSystems]}
    - {name: ScreenManager}
    - {name: GUISystem, components: [GUISystem]}
    - {name: ScoringSystem, components: [ScoringSystem]}
    - name: LevelSystems
      components: [LevelSystems]
      children:
        - name: LevelManager
          components: [LevelManager: {levelStateFSM: .}, GameObjectStateMachine, LevelStats]
        - {name: MissionManager, components: [MissionManager, BasicMission]}
    - {name: LevelObjects}
    - {name: Gunboat}
  )");
  ExpectAStartThatStopsForWantOfSubsystems();
  scene.Build();
  scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
  scene.RunTicks(2);
  // The real start-up stops short in this scene, so the flag is set by hand, before any object is
  // added to the statistics.
  GameSystems::isReady = true;
  ScoringSystem& scoring = *scene["ScoringSystem"].GetComponent<ScoringSystem>();
  ASSERT_EQ(GameSystems::ScoringSystem(), &scoring);
  LevelStats& stats = *LevelSystems::LevelStats();
  ScoreRecord& record = scoring.currentLevelScoreRecord;

  stats.OnAddLevelObjectToGame(scene["Gunboat"], Type::Enemy, 50);
  stats.OnAddLevelObjectToGame(scene["Gunboat"], Type::Enemy, 50);
  EXPECT_EQ(record.numberOfEnemiesSpawned, 1);

  scene["LevelSystems/MissionManager"].GetComponent<Mission>()->ExecutionQuality = 0.4f;
  record.score = 120;
  scene.RunTicks(1);
  EXPECT_EQ(stats.totalPointsAchieved, 0) << "not in play";
  EXPECT_EQ(record.executionQuality, 0);

  // Only the field is set and no event is raised: the copying looks at the state as ticks run.
  LevelSystems::LevelManager()->levelState = LevelState::Ingame;
  scene.RunTicks(1);
  // Score flows from the record to the statistics, execution quality from the mission to both.
  EXPECT_EQ(stats.totalPointsAchieved, 120);
  EXPECT_FLOAT_EQ(stats.levelExecutionQuality, 0.4f);
  EXPECT_FLOAT_EQ(record.executionQuality, 0.4f);
}

TEST(LevelStatsAltitude, FoldsTheSamplesIntoTheirTruncatedMeanPastTheBound) {
  TestScene scene("{name: Stats, components: [LevelStats]}");
  auto& stats = *scene["Stats"].GetComponent<LevelStats>();
  EXPECT_EQ(stats.CalculateAverageAltitude(), 0);
  // Samples are cut to whole numbers, so 10.9 counts as 10 and the 1024 are half 10 and half 11.
  for (int i = 0; i < 1024; ++i) stats.AddAltitudeSample(i % 2 == 0 ? 10.9f : 11.0f);
  EXPECT_EQ(stats.altitudeSamples.size(), 1024u);
  stats.AddAltitudeSample(11);  // 1025 samples of 10 and 11, mean just above 10.5
  ASSERT_EQ(stats.altitudeSamples.size(), 1u);
  // The sum is 512 * 10 + 513 * 11 = 10763, and 10763 / 1025 is about 10.5005; rounding would give
  // 11, truncation gives 10.
  EXPECT_EQ(stats.altitudeSamples[0], 10);
  stats.AddAltitudeSample(20);
  EXPECT_EQ(stats.altitudeSamples.size(), 2u);
  // The folded 10 now weighs as one sample: (10 + 20) / 2 = 15.
  EXPECT_EQ(stats.CalculateAverageAltitude(), 15);
}

}  // namespace
}  // namespace game
