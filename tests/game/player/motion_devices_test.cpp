// The tilt and remote devices, fed sensor readings frame by frame.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/player/devices/angle_axis_accelerometer.h"
#include "game/player/devices/apple_tv_remote_absolute_attitude_aim.h"
#include "game/player/devices/apple_tv_remote_shake_detection.h"
#include "game/player/devices/ql_accelerometer_script.h"
#include "game/player/devices/ql_delta_accelerometer.h"
#include "game/player/effects/rotor_collision_damage.h"

namespace game {
namespace {

// The reading of a device lying flat: one unit along negative y.
constexpr glm::vec3 kFlat{0, -1, 0};

// Gives a reading of length 1 for any angle, so only the direction changes between calls. Zero
// degrees gives kFlat, and 90 degrees gives about (0, 0, 1).
glm::vec3 TiltedAboutX(float degrees) {
  const float r = glm::radians(degrees);
  return {0, -std::cos(r), std::sin(r)};
}

TEST(AngleAxisAccelerometer, ATiltMovesTheTargetAndTremblesBelowTheThresholdDoNot) {
  engine::TestScene scene(R"(
- name: Tilt
  components: [AngleAxisAccelerometer: {deviceType: BuiltIn, sensitivity: 1}]
)");
  scene.RunTicks(1);
  AngleAxisAccelerometer& tilt = *scene["Tilt"].GetComponent<AngleAxisAccelerometer>();
  tilt.ResetInputDevice();
  tilt.Track(TiltedAboutX(0.05f));
  EXPECT_EQ(tilt.m_targetInput, glm::vec2(0)) << "0.05 degrees is a tremble";

  // Resetting again keeps the tremble above out of the next measurement.
  tilt.ResetInputDevice();
  tilt.Track(TiltedAboutX(0.5f));
  const glm::vec2 target = tilt.m_targetInput;
  EXPECT_NE(target, glm::vec2(0));
  // The target stays within the unit circle; the small excess allows for rounding.
  EXPECT_LE(glm::length(target), 1.0001f);
  const float y = tilt.inputY;
  tilt.Track(TiltedAboutX(0.5f));  // held still now
  EXPECT_EQ(tilt.m_targetInput, target);
  // The output chases the negated y of m_currentInput, which is read after Track has updated it.
  // With a gap of 0.5, one step moves the output by 0.1.
  EXPECT_NEAR(tilt.inputY, y + (-tilt.m_currentInput.y - y) * 0.2f, 1e-6f)
      << "the output closes a fifth of its gap a step";
}

TEST(AppleTVRemoteAbsoluteAttitudeAim, TurnsWrapAroundAndCalibrationGlidesBackToTheMiddle) {
  engine::TestScene scene(R"(
- name: Remote
  components: [AppleTVRemoteAbsoluteAttitudeAim: {deviceType: BuiltIn, calibrateWithSubmit: true, calibrationDuration: 0.5}]
)");
  scene.RunTicks(1);
  auto& remote = *scene["Remote"].GetComponent<AppleTVRemoteAbsoluteAttitudeAim>();
  remote.SetEnabled(false);  // fed by hand below; the calibration still runs
  // Plain subtraction would see a turn of 358 degrees here. Taken the short way round it is 2,
  // which divided by 30 and negated gives about -0.067.
  remote.m_prevAttitude = {0, 359, 0};
  remote.Track({0, 1, 0}, false);
  EXPECT_NEAR(remote.m_previousDeltaInput.y, -2.0f / 30, 1e-6f) << "359 to 1 is 2 degrees";

  // The first reading repeats the last yaw of 1; the other nineteen turn 2 degrees each, up to 39,
  // and build up an input that calibration then has to remove.
  for (int i = 0; i < 20; ++i) remote.Track({0, 1 + 2.0f * i, 0}, false);
  ASSERT_GT(glm::length(remote.m_currentInput), 0.1f);
  // The second argument is the submit press, which starts the calibration because
  // calibrateWithSubmit is set.
  remote.Track({0, 0, 0}, true);
  EXPECT_TRUE(remote.calibrationInProgress);
  int frames = 0;
  EXPECT_TRUE(scene.Eventually(2, [&] {
    // Readings keep arriving during the glide, as they would in play. The duration of 0.5 s is
    // about 30 ticks, so requiring more than 10 leaves room while still ruling out a jump.
    remote.Track({0, 0, 0}, false);
    ++frames;
    return !remote.calibrationInProgress;
  }));
  EXPECT_GT(frames, 10) << "a glide, not a jump";
  EXPECT_EQ(remote.m_currentInput, glm::vec3(0));
  EXPECT_EQ(remote.inputY, 0);
}

// RotorCollisionDamage serves as the receiver because its Reset clears _isColliding, which makes
// the arrival of the message visible.
TEST(AppleTVRemoteShakeDetection, TwoJoltsSendTheMessageOnceAndTheRestIsIgnored) {
  engine::TestScene scene(R"(
- name: Shake
  components: [AppleTVRemoteShakeDetection: {message: Reset, messageTarget: /Target}]
- name: Target
  components: [RotorCollisionDamage: {}]
)");
  scene.RunSeconds(0.5f);
  auto& shake = *scene["Shake"].GetComponent<AppleTVRemoteShakeDetection>();
  auto& target = *scene["Target"].GetComponent<RotorCollisionDamage>();
  target._isColliding = true;  // the message clears it
  int sent = 0;
  // One jolt is a strong reading followed by rest, so each call gives a separate spike.
  auto jolt = [&] {
    shake.Track({2, 0, 0});
    shake.Track({0, 0, 0});
  };
  jolt();
  jolt();  // within 0.1 s: counts once
  EXPECT_EQ(shake.currentShakeCount, 1);
  // Half a second puts the next jolt outside the 0.1 s window, so it counts as the second shake
  // and triggers the message.
  scene.RunSeconds(0.5f);
  jolt();
  scene.RunTicks(2);
  EXPECT_EQ(shake.state, AppleTVRemoteShakeDetection::State::CoolDown);
  EXPECT_FALSE(target._isColliding) << "the message reached its target";
  // Raising the flag again makes a second message detectable: it would clear the flag before the
  // last check.
  target._isColliding = true;
  sent = shake.currentShakeCount;
  scene.RunSeconds(0.3f);
  jolt();
  EXPECT_EQ(shake.currentShakeCount, sent) << "ignored while cooling down";
  scene.RunSeconds(1);
  EXPECT_EQ(shake.state, AppleTVRemoteShakeDetection::State::Idle);
  EXPECT_TRUE(target._isColliding) << "sent once";
}

TEST(QLAccelerometerScript, EachChannelSubtractsItsOwnCalibratedZero) {
  engine::TestScene scene(R"(
- name: Tilt
  components: [QLAccelerometerScript: {deviceType: BuiltIn, inputMultiplier: 1, inputClamp: 2}]
)");
  scene.RunTicks(1);
  auto& tilt = *scene["Tilt"].GetComponent<QLAccelerometerScript>();
  tilt.previousAcceleration = glm::vec3(0);
  tilt.CalibrateAt({0.1f, -0.7f, -0.7f});
  tilt.Track({0.1f, -0.7f, -0.7f});
  EXPECT_NEAR(tilt.inputX, 0, 1e-6f);
  EXPECT_NEAR(tilt.inputY, 0, 1e-6f) << "held as calibrated, the stick is centred";
  // Only x has to move the stick right: 0.4 lies 0.3 beyond its calibrated zero of 0.1. Using
  // another channel's zero would show up in the centred check above.
  tilt.Track({0.4f, -0.5f, -0.7f});
  EXPECT_GT(tilt.inputX, 0);
}

TEST(QLDeltaAccelerometer, HeldTiltedTheStickKeepsGoingToItsEnd) {
  engine::TestScene scene(R"(
- name: Tilt
  components: [QLDeltaAccelerometer: {deviceType: BuiltIn, combineZ: false}]
)");
  scene.RunTicks(1);
  auto& tilt = *scene["Tilt"].GetComponent<QLDeltaAccelerometer>();
  tilt.prevAcceleration = kFlat;
  float last = 0;
  // The same reading is fed each time, yet the output must keep growing. Measuring the change from
  // the previous reading alone would stop it after the first step.
  for (int i = 0; i < 5; ++i) {
    tilt.Track({0.3f, -0.95f, 0});
    EXPECT_GT(tilt.inputX, last);
    last = tilt.inputX;
  }
  for (int i = 0; i < 100; ++i) tilt.Track({0.3f, -0.95f, 0});
  // However long the tilt is held, the stick's length ends at 1.
  EXPECT_NEAR(glm::length(glm::vec2(tilt.inputX, tilt.inputY)), 1, 1e-4f);
  // This reading is only 0.01 away from flat, too little to count as a change.
  tilt.Track({0.01f, -1, 0});
  EXPECT_EQ(tilt.deltaAcceleration, glm::vec3(0)) << "below the smallest change";
}

}  // namespace
}  // namespace game
