// The movement records of the forward-follow flight: which pushes they give the body, the
// altitude band of evasive climbs, and the speed factor from the velocity input.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/player/controls/ql_single_axis_input_device.h"
#include "game/player/flight/evasive_movement_controller.h"
#include "game/player/flight/orthohonal_movement_controller.h"
#include "game/player/flight/velocity_movement_controller.h"

namespace game {
namespace {

// The length of one tick. A force held for one step changes the velocity by force / mass * kDt,
// which the expected values below build on.
constexpr float kDt = 1.0f / 60.0f;

// With gravity off, a velocity change comes from the tested push alone. The mass of 2 makes a
// missing division by mass visible. Both references are taken from scene, so they have to be
// declared after it.
struct Flight : ::testing::Test {
  engine::TestScene scene{R"(
- {name: Heli, position: [0, 50, 0], components: [RigidBody: {mass: 2, useGravity: false}]}
- {name: Lift, components: [QLSingleAxisInputDevice: {}]}
)"};
  engine::SceneObject& heli = scene["Heli"];
  engine::RigidBody& body = *heli.GetComponent<engine::RigidBody>();

  // The velocity change that one step of the pushes given by `push` makes.
  template <typename F>
  glm::vec3 Step(F&& push) {
    // Starting from rest makes the velocity read afterwards equal to the change. The push comes
    // before the tick because the physics step is what turns it into velocity.
    body.SetVelocity(glm::vec3(0));
    push();
    scene.RunTicks(1);
    return body.velocity();
  }
};

TEST_F(Flight, OrthogonalPushesFollowTheModeThresholdAndCeiling) {
  OrthohonalMovementController orthogonal;
  orthogonal.owner = heli;
  orthogonal.steeringThreshold = 0.1f;
  orthogonal.orthogonalMovementFactor = 120;
  orthogonal.maxAltitude = 100;
  struct Row {
    MovementMode mode;
    float h, v, height;
    glm::vec3 velocity;
  };
  // Works out as 120 / 2 / 60 = 1, so a full input gives a velocity of 1 and an input of -0.5
  // gives -0.5.
  const float unit = 120 / 2.0f * kDt;  // factor / mass over one step
  // An input has to exceed the threshold, so exactly 0.1 gives no push. Above maxAltitude both
  // directions are refused.
  const Row rows[] = {
      {MovementMode::Both, 1, -0.5f, 50, {unit, -0.5f * unit, 0}},
      {MovementMode::SideWaysOnly, 1, 1, 50, {unit, 0, 0}},
      {MovementMode::AltitudeOnly, 1, 1, 50, {0, unit, 0}},
      {MovementMode::Both, 0.1f, 0.1f, 50, {0, 0, 0}},  // at the threshold: none
      {MovementMode::Both, 0, -1, 150, {0, 0, 0}},      // above the ceiling, not even down
  };
  for (const Row& row : rows) {
    orthogonal.mode = row.mode;
    heli.SetPosition({0, row.height, 0});
    const glm::vec3 v = Step([&] { orthogonal.UpdateOrthogonalMovement(row.h, row.v); });
    EXPECT_NEAR(v.x, row.velocity.x, 1e-4f) << static_cast<int>(row.mode) << " " << row.height;
    EXPECT_NEAR(v.y, row.velocity.y, 1e-4f) << static_cast<int>(row.mode) << " " << row.height;
  }
  // The last row's v is recorded even though the ceiling blocked its push.
  EXPECT_EQ(orthogonal.debug_currentPitchInput, -1);
}

TEST_F(Flight, EvasiveClimbsStayInsideTheAltitudeBand) {
  EvasiveMovementController evasive;
  evasive.SetOwner(&heli);
  evasive.inputThreshold = 0.2f;
  evasive.evasiveMovementFactor = 600;
  evasive.minAltitude = 30;
  evasive.maxAltitude = 450;
  struct Row {
    float height, v;
    bool accepted;
  };
  // The ends of the band block only the way out: at 30 a climb passes and a descent does not, and
  // below 30 a climb still passes. Above 450 even a descent is refused.
  for (Row row : {Row{30, 1, true}, Row{30, -1, false}, Row{20, 1, true}, Row{100, -1, true},
                  Row{450, 1, false}, Row{500, -1, false}}) {
    heli.SetPosition({0, row.height, 0});
    const glm::vec3 v = Step([&] { evasive.UpdateEvasiveMovement(0, row.v); });
    // The argument is 0 in every row, so the answer has to come from the vertical input that
    // UpdateEvasiveMovement kept.
    EXPECT_EQ(evasive.ValidateVerticalInputAgainstAltitudeLimits(0), row.accepted) << row.height;
    // Vertical pushes carry a third of the factor: 600 * 0.33 / 2 / 60 = 1.65 for a full input.
    EXPECT_NEAR(v.y, row.accepted ? 600 * 0.33f * row.v / 2 * kDt : 0, 1e-3f) << row.height;
  }

  // Height 100 lies well inside the band, so the missing vertical push can be due only to the
  // mode. Sideways gets the full factor, -600 / 2 / 60 = -5.
  heli.SetPosition({0, 100, 0});
  evasive.evasiveMode = EvasiveModes::Airplane;
  const glm::vec3 v = Step([&] { evasive.UpdateEvasiveMovement(-1, 1); });
  EXPECT_NEAR(v.x, -600 / 2.0f * kDt, 1e-3f);
  EXPECT_EQ(v.y, 0) << "airplanes only push sideways";
}

TEST_F(Flight, VelocityFactorBoostsPastTheMappedThresholdAndElseCruises) {
  VelocityMovementController velocity;
  velocity.inputDevice = scene["Lift"].GetComponent<QLSingleAxisInputDevice>();
  velocity.boosterMultiplier = 2;
  velocity.minimumBoosterMultiplier = 0.2f;
  // A lerp of 1 reaches the target in a single call, so the rows do not depend on each other.
  velocity.boosterSmoothLerp = 1;
  struct Row {
    float input;
    bool reverse;
    float factor;
  };
  // Past 0.75 the input is multiplied, 0.9 * 2 = 1.8, and 0.7 falls back to the minimum 0.2. A
  // negative input also gives 0.2 unless reverse is allowed, and then it passes through
  // unmultiplied as -0.9.
  for (Row row : {Row{0.9f, false, 1.8f}, Row{0.7f, false, 0.2f}, Row{-0.9f, false, 0.2f},
                  Row{-0.9f, true, -0.9f}, Row{0, true, 0.2f}}) {
    velocity.allowReverse = row.reverse;
    scene["Lift"].GetComponent<QLSingleAxisInputDevice>()->inputValue = row.input;
    EXPECT_FLOAT_EQ(velocity.GetCurrentVelocity(), row.factor) << row.input;
  }

  // The threshold compares the mapped value: a curve that halves puts 0.9 below 0.75.
  velocity.responseCurve = engine::Curve::Linear(0, 0, 1, 0.5f);
  // The mapped input is 0.45, so the target is the cruise value 0.2, and half the way there from 1
  // is 0.6. Without the mapping, 0.9 would have boosted.
  velocity.boosterSmoothLerp = 0.5f;
  velocity.currentVelocity = 1;
  scene["Lift"].GetComponent<QLSingleAxisInputDevice>()->inputValue = 0.9f;
  EXPECT_FLOAT_EQ(velocity.GetCurrentVelocity(), 0.6f);
  EXPECT_FLOAT_EQ(velocity.m_rawInput, 0.45f);

  // A controller without a device reads as no input.
  velocity.inputDevice = nullptr;
  EXPECT_EQ(velocity.CurrentInput(), 0);
}

}  // namespace
}  // namespace game
