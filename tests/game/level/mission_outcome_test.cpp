// The end of a mission: the level's execution quality from its objectives, and the evaluation
// and end-sequence states that lead to the level's result.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/log.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/display_end_sequence_state.h"
#include "game/level/missions/mission.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/cutscenes/player_objective_cutscene.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "level_scene_text.h"

namespace game {
namespace {

using engine::TestScene;

// Feeds hand-made objectives to the static CombineExecutionQuality, without a level or a mission
// manager. The three ascending thresholds serve as the caps for the primaries when there are
// bonuses.
class ExecutionQuality : public ::testing::Test {
 protected:
  ExecutionQuality() : scene("{name: Goals}") {}
  // Each call adds another PlayerObjective to the one Goals object. The scene owns them, so the
  // pointers are good while the fixture lives. Goals from earlier calls stay in the scene but do
  // not count, because the function sees just the lists it is given.
  PlayerObjective* Goal(float quality, float weight = 1, bool success = false) {
    auto& goal = scene["Goals"].AddComponent<PlayerObjective>();
    goal.SetExecutionQuality(quality);
    goal.settings.scoreContributionWeight = weight;
    goal.SetSuccess(success);
    return &goal;
  }

  TestScene scene;
  const std::vector<float> thresholds{0.5f, 0.7f, 0.9f};
};

TEST_F(ExecutionQuality, WithoutBonusesIsTheWeightedMeanOfThePrimaries) {
  // (1 * 3 + 0.2 * 1) / (3 + 1) = 3.2 / 4 = 0.8. Without bonuses the primaries are not capped by a
  // threshold.
  EXPECT_FLOAT_EQ(Mission::CombineExecutionQuality({Goal(1, 3), Goal(0.2f, 1)}, {}, &thresholds),
                  0.8f);
  // A plain division would be 0 / 0 here, and the resulting NaN would fail this comparison.
  EXPECT_FLOAT_EQ(Mission::CombineExecutionQuality({Goal(1, 0)}, {}, &thresholds), 0)
      << "weights summing to 0 give nothing";
}

TEST_F(ExecutionQuality, BonusesCapThePrimariesAndShareTheRest) {
  // A perfect primary reaches just the cap, and the won bonuses fill the rest. One bonus: cap 0.7,
  // and winning it adds the other 0.3. Four bonuses: cap 0.5, each worth 0.5 / 4 = 0.125, so one
  // won gives 0.625 and all four give 1.
  struct Case {
    int bonuses;
    int won;
    float quality;
  };
  // One bonus caps at the middle threshold; two or more at the lowest, sharing what is left.
  for (const Case& c : {Case{1, 0, 0.7f}, Case{1, 1, 1.0f}, Case{2, 2, 1.0f}, Case{4, 1, 0.625f},
                        Case{4, 4, 1.0f}}) {
    std::vector<PlayerObjective*> bonus;
    bonus.reserve(c.bonuses);
    // The first c.won goals succeed. Their execution quality is 0 throughout, so a bonus earns its
    // share by success and not by how well it was done.
    for (int i = 0; i < c.bonuses; ++i) bonus.push_back(Goal(0, 1, i < c.won));
    EXPECT_FLOAT_EQ(Mission::CombineExecutionQuality({Goal(1)}, bonus, &thresholds), c.quality)
        << c.bonuses << " bonuses, " << c.won << " won";
  }
}

TEST_F(ExecutionQuality, IsNothingWhenTheThresholdsCannotCapThePrimaries) {
  const std::vector<float> one{0.9f};
  engine::ExpectErrorLog("ScoringSystem.RatingThresholds is null or shorter");
  // Two bonuses with a list of one threshold: the error is logged and the result is 0, not the
  // uncapped mean of 1.
  EXPECT_EQ(Mission::CombineExecutionQuality({Goal(1)}, {Goal(0), Goal(0)}, &one), 0);
  engine::ExpectErrorLog("ScoringSystem.RatingThresholds is null or shorter");
  // A null list is refused even without bonuses, although the mean of the primaries needs no cap.
  EXPECT_EQ(Mission::CombineExecutionQuality({Goal(1)}, {}, nullptr), 0);
}

// Goes through the mission's own CalculateExecutionQuality, which takes its objectives from the
// scene rather than from arguments. Escort counts as a primary, so the NaN shows up in the primary
// share while the bonus share stays 0.
TEST(MissionExecutionQuality, ReportsAResultThatIsNotANumberWithItsTwoSharesAndKeepsIt) {
  TestScene scene(R"(
    name: MissionManager
    components: [BasicMission, PlayerObjectivesManager]
    children:
      - name: Escort
        components: [PlayerObjective: {settings: {name: Escort, countable: true,
                                                  startTrigger: ExternalTrigger}}]
  )");
  auto& objectives = *scene["MissionManager"].GetComponent<PlayerObjectivesManager>();
  // The objectives have to be gathered before the calculation; the expected message reports one
  // objective in all, one primary and no bonus.
  objectives.CollectObjectives();
  scene["MissionManager/Escort"].GetComponent<PlayerObjective>()->SetExecutionQuality(
      std::numeric_limits<float>::quiet_NaN());
  const std::vector<float> thresholds{0.5f, 0.7f, 0.9f};
  engine::ExpectErrorLog(
      "CalculateExecutionQuality error, NaN result: primaryExecutionQuality: nan, "
      "bonusExecutionQuality: 0, allObjectives: 1, primaryObjectives: 1, bonusObjectives: 0");
  // NaN compares unequal even to itself, so the result needs isnan instead of an equality check.
  EXPECT_TRUE(std::isnan(
      scene["MissionManager"].GetComponent<Mission>()->CalculateExecutionQuality(&thresholds)));
}

// Play -> Evaluate -> End, with nothing to play at the end.
constexpr const char* kMission = R"(
    - name: MissionManager
      components:
        - MissionManager: {missionStateFSM: ., goToStateWhenMissionEnds: Evaluate}
        - BasicMission
        - PlayerObjectivesManager
        - GameObjectStateMachine:
            useStateSequence: true
            stateSequence: [Play, Evaluate, End]
      children:
        - {name: Play, active: false, components: [InProgressState]}
        - {name: Evaluate, active: false, components: [EvaulateMissionOutcomeState, OverrideAllowPause]}
        - name: End
          active: false
          components:
            - DisplayEndSequenceState: {playerDeathEndSequencePrefab: {template: Wreck}}
            - OverrideAllowPause
)";

// A one-shot end sequence of half a second.
constexpr const char* kWreck = R"(
name: Wreck
components:
  - GameObjectStateMachine: {useStateSequence: true, stateSequence: [Sink]}
  - PlayerObjectiveCutscene
children:
  - name: Sink
    active: false
    components: [ChangeStateTimer: {changeStateAfter: 0.5, triggerMode: OnEnable}]
)";

// Follows the whole way to a win: the ended mission goes to Evaluate, which moves on to End by
// itself, and End reports the result to the level.
TEST(MissionOutcome, AnEvaluatedMissionEndsTheLevelAQuarterSecondIntoItsEndSequence) {
  TestScene scene(testing::LevelSceneText(kMission));
  scene.AddTemplate("Wreck", kWreck);
  scene.Build();
  LevelSystems::isReady = true;
  LevelManager& level = *LevelSystems::LevelManager();
  ASSERT_TRUE(scene.Eventually(1, [&] { return level.levelState == LevelState::LevelReady; }));
  level.StartLevel();
  MissionManager& missions = *LevelSystems::MissionManager();
  // Play comes first in this sequence, so starting the level is enough to start the mission and no
  // extra step is needed.
  ASSERT_EQ(missions.state, MissionManager::State::InProgress);

  engine::ExpectErrorLog("ScoringSystem.RatingThresholds is null or shorter");  // no scoring
  missions.EndMission();
  EXPECT_EQ(missions.missionStateFSM->currentStateName(), "Evaluate");
  ASSERT_TRUE(
      scene.Eventually(1, [&] { return missions.missionStateFSM->currentStateName() == "End"; }));
  EXPECT_TRUE(missions.missionEvaluated());
  EXPECT_TRUE(missions.CheckSuccess()) << "no mandatory objective was missed";
  // The two checks bracket the result: nothing for 0.2 s after End is reached, then a win within
  // the next 0.1 s. That fits a quarter of a second and leaves room for tick rounding.
  EXPECT_TRUE(scene.Throughout(0.2f, [&] { return level.levelState == LevelState::Ingame; }));
  EXPECT_TRUE(scene.Eventually(0.1f, [&] { return level.levelState == LevelState::Completed; }));
}

TEST(MissionOutcome, AFailureWithNoKnownCausePlaysTheLossSequenceAndFailsTheLevel) {
  TestScene scene(testing::LevelSceneText(kMission));
  scene.AddTemplate("Wreck", kWreck);
  scene.Build();
  LevelSystems::isReady = true;
  LevelManager& level = *LevelSystems::LevelManager();
  ASSERT_TRUE(scene.Eventually(1, [&] { return level.levelState == LevelState::LevelReady; }));
  level.StartLevel();
  MissionManager& missions = *LevelSystems::MissionManager();
  // The result is set by hand, and the jump to End below passes over Evaluate, so no evaluation
  // comes between. That is also why no scoring error is expected in this test.
  missions.mission->succees = false;

  engine::ExpectErrorLog("DisplayEndSequenceState: Mission has Failed but can't select a sequence");
  missions.missionStateFSM->ChangeState(std::string("End"));
  const auto* end =
      scene["LevelSystems/MissionManager/End"].GetComponent<DisplayEndSequenceState>();
  // Fatal, because the next check dereferences the cutscene.
  ASSERT_TRUE(end->playerObjectiveCutscene);
  EXPECT_FALSE(end->playerObjectiveCutscene->playerObjective) << "a loss has no objective";
  // The loss arrives between 0.6 and 0.9 s after End is entered. Wreck's timer alone takes 0.5 s,
  // so the level is not failed before the sequence has played, unlike the win, which comes after
  // about 0.25 s.
  EXPECT_TRUE(scene.Throughout(0.6f, [&] { return level.levelState == LevelState::Ingame; }));
  EXPECT_TRUE(scene.Eventually(0.3f, [&] { return level.levelState == LevelState::Failed; }));
}

// Ended by a failure, the mission is ended again by the evaluation, which only warns (once)
// and goes on; reached by the sequence, it ends there without a warning.
TEST(MissionOutcome, EndsOnceWhetherEndedByAFailureOrReachedByTheSequence) {
  int endedTwice = 0;
  const engine::log::SinkId sink =
      engine::log::AddSink([&](engine::log::Level, std::string_view message) {
        // The comparison adds 1 for a message with this text and 0 for others, whatever their
        // level.
        endedTwice += message.find("has already ended") != std::string_view::npos;
      });
  // Each pass builds a new scene, so the second starts with a mission that has not ended. The
  // counter is shared by the passes and is reset at the end of each.
  for (const bool endedByCall : {true, false}) {
    TestScene scene(testing::LevelSceneText(kMission));
    scene.AddTemplate("Wreck", kWreck);
    scene.Build();
    LevelSystems::isReady = true;
    LevelManager& level = *LevelSystems::LevelManager();
    EXPECT_TRUE(scene.Eventually(1, [&] { return level.levelState == LevelState::LevelReady; }));
    level.StartLevel();
    MissionManager& missions = *LevelSystems::MissionManager();
    engine::ExpectErrorLog("ScoringSystem.RatingThresholds is null or shorter");  // no scoring
    if (endedByCall) {
      missions.EndMission();  // as a failed mission-critical objective does
    } else {
      // Steps from Play to Evaluate without ending the mission first, so the evaluation is what
      // ends it.
      missions.missionStateFSM->ChangeState();
    }
    // Waiting for End makes sure the evaluation has run before the state and the count are
    // checked. EXPECT keeps the test going on failure, so that RemoveSink is still reached.
    EXPECT_TRUE(
        scene.Eventually(1, [&] { return missions.missionStateFSM->currentStateName() == "End"; }));
    EXPECT_EQ(missions.state, MissionManager::State::Ended) << "ended by a call: " << endedByCall;
    EXPECT_EQ(endedTwice, endedByCall ? 1 : 0) << "ended by a call: " << endedByCall;
    endedTwice = 0;
  }
  // The sink writes to a local counter, so it must not stay registered after this function
  // returns.
  engine::log::RemoveSink(sink);
}

}  // namespace
}  // namespace game
