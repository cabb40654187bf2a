/*
 * Places a helicopter with a bobbing child in a test scene, runs it by ticks and reads the child's
 * position. The tests move the parent or change the scale and multiplier, while the component
 * under test moves the child. Random start is off in the shared scene, so the phase after a given
 * number of ticks is the same in each run.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/time.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/aircraft/subtle_flying_movement.h"

namespace game {
namespace {

using engine::TestScene;

constexpr const char* kHelicopter = R"(
name: Helicopter
position: [0, 120, 0]
children:
  - name: Model
    components:
      - SubtleFlyingMovement:
          movementAmount: [0, 2, 0]
          movementFrequency: 2
          rotationAmount: [0, 0, 3]
          rotationFrequency: 4
          randomizeStartPos: false
)";

TEST(SubtleFlyingMovement, BobsOncePerPeriodOfFramesAroundWhereItIsMoved) {
  TestScene scene(kHelicopter);
  auto& model = scene["Helicopter/Model"];
  scene.RunTicks(10);
  const float start = model.position().y;
  float highest = start;
  for (int tick = 0; tick < 90; ++tick) {
    scene.RunTicks(1);
    highest = std::max(highest, model.position().y);
  }
  EXPECT_NEAR(highest, 122, 1e-2f);
  // Something else moves the helicopter; the bob carries on around the new place.
  scene["Helicopter"].SetPosition({50, 140, 0});
  scene.RunTicks(90);
  // The 90 ticks make up whole bob periods, so the phase is that of start again and only the
  // parent's rise from 120 to 140 is left to subtract.
  EXPECT_NEAR(model.position().y - 20, start, 1e-3f);
  EXPECT_NEAR(model.position().x, 50, 1e-3f);
}

TEST(SubtleFlyingMovement, StandsStillWhilePausedAndSettlesWhenStilled) {
  TestScene scene(kHelicopter);
  auto& model = scene["Helicopter/Model"];
  scene.RunTicks(30);
  const glm::vec3 paused = model.position();
  engine::Time::SetTimeScale(0);
  scene.RunTicks(30);
  EXPECT_EQ(model.position(), paused);
  engine::Time::SetTimeScale(1);

  model.GetComponent<SubtleFlyingMovement>()->movementMultiplier = 0;
  scene.RunSeconds(20);
  EXPECT_LT(glm::length(model.localPosition()), 0.01f);
  EXPECT_NEAR(model.localEulerAngles().z, 0, 0.1f);
}

}  // namespace
}  // namespace game
