/*
 * Flies a race by firing the triggers of its gates and checks laps, clock, timeout and rating,
 * then checks how a track sets gates along a path. The race tests share a fixture: StartRace, run
 * out the countdown, then pass gates with simulated time in between. The track tests build their
 * own scenes and call BuildTrack or SamplePointsByDeviation directly, without a race.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/testing/test_scene.h"
#include "game/objectives/race/race_checkpoint.h"
#include "game/objectives/race/race_objective_target.h"
#include "game/objectives/race/race_track.h"

namespace game {
namespace {

using engine::TestScene;
using SubState = RaceObjectiveTarget::InProgressSubState;

// A lap of four gates built in the scene beforehand, and a three-lap race over it with a
// one-second countdown.
constexpr const char* kRace = R"(
    - name: Track
      components: [RaceTrack: {checkpointHierarchy: /Gates}]
    - name: Gates
      children:
        - {name: G0, components: [BoxCollider: {isTrigger: true}, RaceCheckpoint]}
        - {name: G1, components: [BoxCollider: {isTrigger: true}, RaceCheckpoint]}
        - {name: G2, components: [BoxCollider: {isTrigger: true}, RaceCheckpoint]}
        - {name: G3, components: [BoxCollider: {isTrigger: true}, RaceCheckpoint]}
    - name: AbortZone
      active: false
    - name: Race
      components:
        - RaceObjectiveTarget:
            raceTrack: /Track
            completionType: Custom
            failCondition: Custom
            numberOfLapsRequired: 3
            countDownToStart: 1
            checkPointAudioItemEnum: NoAudio
            abortRaceTrigger: /AbortZone
            ratingThresholds: [40, 30, 20, 10]
)";

class Race : public ::testing::Test {
 protected:
  // Must stay ahead of race, which binds a reference into the scene while the fixture is
  // constructed.
  TestScene scene{kRace};
  RaceObjectiveTarget& race = *scene["Race"].GetComponent<RaceObjectiveTarget>();

  // Calls the gate's trigger callback directly with the gate's own collider, so no ship has to be
  // moved through the scene.
  void Pass(int gate) {
    auto& checkpoint = *scene["Gates/G" + std::to_string(gate)].GetComponent<RaceCheckpoint>();
    engine::ComponentAccess::TriggerEnter(checkpoint,
                                          *checkpoint.GetComponent<engine::BoxCollider>());
  }
  // 1.05 s is just past the one-second countdown, so about 0.05 s of race time has gone by on
  // return. The later time checks allow for that.
  void StartAndCountDown() {
    race.StartRace();
    scene.RunSeconds(1.05f);
    ASSERT_EQ(race.inProgressSubState, SubState::Racing);
  }
};

TEST_F(Race, RatesAFinishByTheFastestThresholdItBeats) {
  // The thresholds are 40, 30, 20 and 10 s, and meeting one exactly is enough: 10 rates 0.9, 10.01
  // drops to 0.8, and 20 still rates 0.8. Slower than 40 leaves 0.4.
  const struct {
    float time;
    float rating;
  } cases[] = {{10, 0.9f}, {10.01f, 0.8f}, {20, 0.8f}, {30, 0.65f}, {40, 0.5f}, {40.5f, 0.4f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(race.CalculateRatingForTime(c.time), c.rating);
}

TEST_F(Race, ThreeLapsOfFourGatesInOrderWithBonusTime) {
  EXPECT_FALSE(scene["Gates/G0"].activeSelf()) << "gates hidden before the start";
  StartAndCountDown();
  EXPECT_NEAR(race.remainingTime, 10, 0.1f);
  Pass(1);  // out of order: ignored
  EXPECT_EQ(race.completedCheckPoints, 0);
  for (int lap = 1; lap <= 3; ++lap) {
    for (int gate = 0; gate < 4; ++gate) {
      // Checked before the pass, because the fourth gate of a lap is what moves currentLap on.
      EXPECT_EQ(race.currentLap, lap);
      Pass(gate);
      scene.RunSeconds(0.5f);
      // The zone is inactive in the scene text and has to be on once the second gate of the first
      // lap is passed.
      if (lap == 1 && gate == 1) EXPECT_TRUE(scene["AbortZone"].activeSelf());
    }
  }
  EXPECT_EQ(race.numberOfLapsDone, 3);
  // The last gate raises the laps done to 3 but leaves currentLap at 3 instead of moving on to a
  // fourth.
  EXPECT_EQ(race.currentLap, 3);
  EXPECT_EQ(race.inProgressSubState, SubState::RaceFinished);
  race.AbortRace();  // flying into the abort zone after winning takes nothing away
  // Gives the finished phase time to run out; by then the target is completed and the race is back
  // in its initial sub-state.
  scene.RunSeconds(2.1f);
  EXPECT_EQ(race.objectiveTargetState, ObjectiveState::Completed);
  // Twelve passes 0.5 s apart have eleven gaps, 5.5 s, plus the 0.05 s from the countdown. The
  // time run after the last gate does not count.
  EXPECT_NEAR(race.completionTime, 5.55f, 0.05f);  // the last gate 5.5 s after the start
  EXPECT_FLOAT_EQ(race.scoreRating, 0.9f);
  EXPECT_EQ(race.inProgressSubState, SubState::InitializeRace);
}

TEST_F(Race, RunningOutOfTimeAbortsTheRaceAndLateGatesDoNotCount) {
  StartAndCountDown();
  // With no gate passed, 10.1 s outlasts the clock, which starts at about 10 s.
  scene.RunSeconds(10.1f);
  ASSERT_EQ(race.inProgressSubState, SubState::TimeOut);
  // Gate 0 is the right one in order, so it is the timeout that keeps the count at 0.
  Pass(0);
  EXPECT_EQ(race.completedCheckPoints, 0);
  scene.RunSeconds(2.1f);
  // Running out of time puts the target back to NotStarted instead of Failed and hides the gates,
  // which leaves the race ready for another StartRace.
  EXPECT_EQ(race.objectiveTargetState, ObjectiveState::NotStarted);
  EXPECT_EQ(race.inProgressSubState, SubState::InitializeRace);
  EXPECT_FALSE(scene["Gates/G0"].activeSelf());

  race.StartRace();  // and it can be flown again
  EXPECT_EQ(race.objectiveTargetState, ObjectiveState::InProgress);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(RaceTrack, GatesCoverTheirStretchForwardOrBackward) {
  using Point = RaceTrack::PathSamplePoint;
  // The first value is the position along the path from 0 to 1, so the two stretches between the
  // points are 0.25 and 0.75 long.
  const std::vector<Point> points{Point(0, {0, 0, 0}, {0, 0, 1}),
                                  Point(0.25f, {0, 0, 25}, {0, 0, 1}),
                                  Point(1, {0, 0, 100}, {0, 0, 1})};
  for (auto calculation : {RaceTrack::CoverageCalculation::ForwardLooking,
                           RaceTrack::CoverageCalculation::BackwardLooking}) {
    TestScene scene(R"(
      - name: Track
        components: [RaceTrack: {checkpointHierarchy: /Gates, checkPointPrefab: {template: Gate}}]
      - name: Gates
    )");
    // Added before Build, so the template the track names is there when the scene is made.
    scene.AddTemplate("Gate", R"(
      name: Gate
      components: [BoxCollider: {isTrigger: true}, RaceCheckpoint]
    )");
    scene.Build();
    RaceTrack& track = *scene["Track"].GetComponent<RaceTrack>();
    // Set before BuildTrack, which gives the gates their coverage.
    track.coverageCalculation = calculation;
    track.BuildTrack(points);
    ASSERT_EQ(track.CheckpointCount(), 3);
    EXPECT_TRUE(track.IsTrackAlreadyBuilt());
    std::vector<float> coverage;
    for (const auto& gate : track.Checkpoints()) coverage.push_back(gate->coverage);
    const bool forward = calculation == RaceTrack::CoverageCalculation::ForwardLooking;
    // Looking forward, a gate covers the stretch to the next one and the last covers 0. Looking
    // backward, it covers the stretch from the previous one and the first covers 0.
    EXPECT_EQ(coverage, forward ? (std::vector<float>{0.25f, 0.75f, 0})
                                : (std::vector<float>{0, 0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(scene["Gates"].child(1).position().z, 25);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(RaceTrack, AStraightPathGetsAGateEachTimeTheSpacingRunsOut) {
  TestScene scene(R"(
    - name: Track
      components:
        - CameraPath: {points: [{position: [0, 0, 0]}, {position: [0, 0, 100]}], duration: 2}
        - RaceTrack: {raceTrackPath: ., checkpointHierarchy: /Gates, checkpointDistribution: Procedural,
                      samples: 100, maxInterval: 10, smoothIterations: 0}
    - name: Gates
  )");
  // A straight path has no bends to ask for a gate, so maxInterval alone decides. With 100 samples
  // over 100 units, the samples lie about one unit apart.
  const std::vector<RaceTrack::PathSamplePoint> points =
      scene["Track"].GetComponent<RaceTrack>()->SamplePointsByDeviation();
  ASSERT_GE(points.size(), 3u);
  EXPECT_FLOAT_EQ(points.front().positionOnSpline, 0);
  EXPECT_FLOAT_EQ(points.back().positionOnSpline, 1);
  // Leaves out the gap before the last point: that point sits at the path's end, whatever distance
  // remains.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const float gap = glm::distance(points[i - 1].worldPos, points[i].worldPos);
    EXPECT_GT(gap, 10) << i;
    EXPECT_LT(gap, 12) << i;  // the first sample past the spacing, a unit apart
  }
}

}  // namespace
}  // namespace game
