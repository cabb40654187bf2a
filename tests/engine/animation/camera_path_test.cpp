// Camera paths: arc-length spacing, frames, speeds; and animators playing them.

#include "engine/animation/camera_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/path_animator.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// The world comes first because the references below are initialised from it, in the order they
// are declared. The camera is an object of its own, so moving the holder moves the path and not
// the camera directly.
struct PathTest : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  SceneObject& holder = world.CreateObject("Path");
  CameraPath& path = holder.AddComponent<CameraPath>();
  SceneObject& camera = world.CreateObject("Camera");

  // A straight line along x with points unevenly spaced: 0, 10, 40, speed 10 then 30 then 30.
  void Line() {
    path.points = {{{0, 0, 0}, {1, 0, 0, 0}, 10},
                   {{10, 0, 0}, {1, 0, 0, 0}, 30},
                   {{40, 0, 0}, {1, 0, 0, 0}, 30}};
  }
  // The animator gets no path by hand; it sits on the same object as the path. Each call adds
  // another component, so a test calls this once.
  PathAnimator& Animator() {
    PathAnimator& animator = holder.AddComponent<PathAnimator>();
    animator.animationObject = camera;
    return animator;
  }
};

TEST_F(PathTest, PercentagesAreEvenlySpacedByArcLengthInTheObjectsFrame) {
  Line();
  EXPECT_NEAR(path.length(), 40, 0.01f);
  // Equal steps in percentage must be equal distances: 0.5 is x = 20, though the middle point lies
  // at x = 10.
  for (float p : {0.0f, 0.125f, 0.25f, 0.5f, 0.9f, 1.0f})
    EXPECT_NEAR(path.GetPathPosition(p).x, 40 * p, 0.02f) << p;
  EXPECT_NEAR(path.GetPathPosition(2).x, 40, 0.01f) << "clamped";
  EXPECT_NEAR(path.GetPathPosition(-1).x, 0, 0.01f);
  // The point at x = 10 lies a quarter of the way along 40 units.
  EXPECT_NEAR(path.PointPercentage(1), 0.25f, 0.001f);

  holder.SetPosition({0, 100, 0});
  holder.SetEulerAngles({0, 90, 0});  // local x becomes world -z
  // Half-way is (20, 0, 0) in the holder's frame; the turn makes it (0, 0, -20) and the position
  // lifts it by 100. The direction below is turned but not shifted, and keeps its length of 1.
  EXPECT_NEAR(glm::length(path.GetPathPosition(0.5f) - glm::vec3(0, 100, -20)), 0, 0.02f);
  const glm::vec3 direction = path.GetPathDirection(0.3f);
  EXPECT_NEAR(glm::length(direction), 1, 1e-5f);
  EXPECT_NEAR(direction.z, -1, 1e-4f);
}

TEST_F(PathTest, AClosedPathEndsWhereItStartsAndSpeedsBlendOrComeFromTheDuration) {
  path.points = {{{0, 0, 0}, {1, 0, 0, 0}, 5},
                 {{20, 0, 0}, {1, 0, 0, 0}, 5},
                 {{20, 0, 20}, {1, 0, 0, 0}, 5},
                 {{0, 0, 20}, {1, 0, 0, 0}, 5}};
  path.closed = true;
  EXPECT_NEAR(glm::length(path.GetPathPosition(1) - path.GetPathPosition(0)), 0, 1e-4f);
  // The three sides between the points make 60 at least, so anything above that is the stretch
  // back to the start.
  EXPECT_GT(path.length(), 60);
  EXPECT_NEAR(path.GetPathSpeed(0.4f), 5, 1e-5f);

  Line();
  // Line replaces only the points, so the closed flag has to be taken back by hand.
  path.closed = false;
  EXPECT_NEAR(path.GetPathSpeed(0.125f), 20, 0.2f) << "half-way between 10 and 30";
  // A duration overrides the speeds of the points, giving one even speed over the whole length.
  path.duration = 4;
  EXPECT_NEAR(path.GetPathSpeed(0.125f), 10, 0.01f) << "40 units in 4 s";
}

TEST_F(PathTest, RotationsBlendBetweenPointsAndFollowTheObject) {
  Line();
  path.points[1].rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  // Point 2 is turned like point 1, so the end of the path has a known 90 degrees for the last
  // check.
  path.points[2].rotation = path.points[1].rotation;
  // 0.125 of 40 units is x = 5, the middle between a point at 0 degrees and one at 90.
  const glm::quat halfway = path.GetPathRotation(0.125f);
  EXPECT_NEAR(glm::degrees(glm::angle(halfway)), 45, 0.5f);
  holder.SetEulerAngles({0, 90, 0});
  // The holder's 90 degrees and the point's 90 are about the same axis and add up to 180.
  EXPECT_NEAR(glm::degrees(glm::angle(path.GetPathRotation(1))), 180, 0.01f);
}

TEST_F(PathTest, PlayPosesAtOnceAndTheRunEndsOnceAtTheLastPose) {
  Line();
  path.duration = 1;
  PathAnimator& animator = Animator();
  int finished = 0;
  // The checks inside the callback pin the order: the animator has stopped and the camera has its
  // last pose before anybody hears of the end.
  animator.OnFinished.Add([&] {
    ++finished;
    EXPECT_FALSE(animator.playing());
    EXPECT_EQ(animator.percentage(), 1);
    EXPECT_NEAR(camera.position().x, 40, 0.01f);
  });
  // Away from the path, so that the pose set by Play can be told from the camera's old place.
  camera.SetPosition({5, 5, 5});
  animator.Play();
  EXPECT_EQ(camera.position(), glm::vec3(0)) << "posed before Play returns";

  // 30 ticks are half a second, half of the duration.
  for (int i = 0; i < 30; ++i) world.Tick();
  EXPECT_NEAR(animator.percentage(), 0.5f, 0.001f);
  EXPECT_NEAR(camera.position().x, 20, 0.05f);

  Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) world.Tick();
  EXPECT_NEAR(animator.percentage(), 0.5f, 0.001f) << "game time stood still";
  Time::SetTimeScale(1);

  // Only 30 ticks are left to run; the other 30 show that the end isn't told twice.
  for (int i = 0; i < 60; ++i) world.Tick();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(animator.percentage(), 1);

  animator.Play();  // from the start again
  EXPECT_EQ(animator.percentage(), 0);
  EXPECT_TRUE(animator.playing());
}

TEST_F(PathTest, PauseKeepsThePercentageStopZeroesItAndNeitherFinishes) {
  Line();
  PathAnimator& animator = Animator();
  int finished = 0;
  animator.OnFinished.Add([&] { ++finished; });
  animator.Play();
  // A fifth of a second at speeds from 10 up covers a little over 2 of the 40 units, so the end is
  // far off.
  for (int i = 0; i < 12; ++i) world.Tick();
  animator.Pause();
  const float kept = animator.percentage();
  EXPECT_GT(kept, 0);
  for (int i = 0; i < 12; ++i) world.Tick();
  EXPECT_EQ(animator.percentage(), kept);
  animator.Play();
  EXPECT_EQ(animator.percentage(), kept) << "play resumes";

  const glm::vec3 left = camera.position();
  animator.Stop();
  EXPECT_EQ(animator.percentage(), 0);
  EXPECT_EQ(camera.position(), left) << "stop leaves the object";
  for (int i = 0; i < 12; ++i) world.Tick();
  EXPECT_EQ(finished, 0);
}

TEST_F(PathTest, ALoopNeverFinishesAndANextPathStartsOnceAfterTheEnd) {
  Line();
  path.duration = 0.5f;
  PathAnimator& animator = Animator();
  animator.mode = PathPlayMode::Loop;
  int finished = 0;
  animator.OnFinished.Add([&] { ++finished; });
  animator.Play();
  // 100 ticks pass the end of the half-second path three times, so a finish in loop mode would be
  // counted.
  for (int i = 0; i < 100; ++i) world.Tick();
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(animator.playing());

  SceneObject& other = world.CreateObject("Next", nullptr);
  other.SetPosition({0, 50, 0});
  CameraPath& next = other.AddComponent<CameraPath>();
  next.points = {{{0, 0, 0}, {1, 0, 0, 0}, 10}, {{0, 0, 100}, {1, 0, 0, 0}, 10}};
  path.nextPath = next;
  animator.mode = PathPlayMode::Once;
  // Stop sets the percentage back to 0; Play alone would go on from wherever the loop was.
  animator.Stop();
  animator.Play();
  // The run takes 30 ticks and one is spare. The finish is counted once even though another path
  // follows.
  for (int i = 0; i < 31; ++i) world.Tick();
  EXPECT_EQ(finished, 1);
  world.Tick();
  EXPECT_EQ(animator.currentPath(), &next);
  EXPECT_TRUE(animator.playing());
  // Only the next path lies at height 50, so this shows that the camera really moved over to it.
  EXPECT_NEAR(camera.position().y, 50, 0.01f);
}

TEST_F(PathTest, TheAnimatedObjectFacesItsTargetAndMayBeClearedAtAnyTime) {
  Line();
  SceneObject& heli = world.CreateObject("Heli");
  heli.SetPosition({20, 0, 100});
  PathAnimator& animator = Animator();
  animator.orientation = PathOrientation::Target;
  animator.orientationTarget = heli;
  animator.isCamera = true;
  // Seek poses the object without Play. The camera stands at (20, 0, 0) and the target at (20, 0,
  // 100), so it must look straight along z.
  animator.Seek(0.5f);
  EXPECT_NEAR(glm::dot(camera.forward(), glm::vec3(0, 0, 1)), 1, 1e-4f);

  animator.animationObject = nullptr;
  animator.Play();
  for (int i = 0; i < 10; ++i) world.Tick();
  // The animator runs on without an object: its percentage grows while the camera stays where Seek
  // put it.
  EXPECT_GT(animator.percentage(), 0.5f);
  EXPECT_NEAR(camera.position().x, 20, 0.05f) << "nothing moves without an object";
}

}  // namespace
