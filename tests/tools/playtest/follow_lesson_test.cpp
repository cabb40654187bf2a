// The flight school's follow lesson as a trainee who falls behind lives it: slowing down and
// turning away from the launch, the trainee is told the seconds left to catch up, and the lesson
// that ends says that the launch was lost; nothing else is lost with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/results/fail_text_label.h"
#include "game/ui/texts/ingame_text.h"
#include "tools/playtest/ace_pilot.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kSlower = 's';

std::string TutorialState() {
  if (!game::LevelSystems::instance || !game::LevelSystems::MissionManager()) return "";
  const auto* machine =
      game::LevelSystems::MissionManager()->object().GetComponent<game::GameObjectStateMachine>();
  return machine ? machine->currentStateName() : "";
}

// The launch has left the place where it waits for the helicopter at the start of the lesson.
bool LaunchHasSetOff(const engine::World& world) { return !world.Find("CheckIn0"); }

// Flies as the ace does until the follow lesson begins, or until the launch has set off from
// where it waits; then holds the speed down and the mouse to the right, and keeps circling away
// from the launch.
class FallingBehind : public AcePilot {
 public:
  bool fallingBehind = false;
  bool onceUnderWay = false;

  void Fly(Cockpit& cockpit) override {
    if (!fallingBehind) {
      AcePilot::Fly(cockpit);
      if (TutorialState() != "FollowLead") return;
      if (onceUnderWay && !LaunchHasSetOff(cockpit.world())) return;
      fallingBehind = true;
      grip().Release(cockpit.hands());
    }
    cockpit.hands().KeyDown(kSlower);
    cockpit.hands().MouseAt({0.9f, 0.45f});
  }
};

// Falling behind once the launch is under way, or being too far from the launch already when the
// lesson begins (flown far on past the last ring), when the lesson's two distance checks start
// their countdowns half a second apart and the radio speaks over the first seconds.
class FollowLesson : public ::testing::TestWithParam<bool> {};

TEST_P(FollowLesson, ATraineeWhoFallsBehindIsCountedDownAndTheResultSaysTheLaunchWasLost) {
  const bool farAtTheStart = GetParam();
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / (farAtTheStart ? "far" : "behind")).string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<FallingBehind>();
  FallingBehind& hands = *pilot;
  hands.onceUnderWay = !farAtTheStart;
  session.UsePilot(std::move(pilot));
  bool countedDown = false;
  bool helicopterLost = false;
  std::string failText;
  bool placed = false;
  session.afterTick = [&](engine::World& world) {
    game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    const engine::SceneObject* launch = world.Find("Launch");
    // Circling close by, the trainee never gets far enough off for the countdown: she is put
    // well beyond where it starts, as the lesson begins or once she has begun to fall behind.
    const bool placeNow = farAtTheStart ? TutorialState() == "LaunchSetsOff" : hands.fallingBehind;
    if (placeNow && !placed && vehicle && launch) {
      placed = true;
      vehicle->object().SetPosition(launch->position() + glm::vec3(1500, 60, 0));
    }
    if (!hands.fallingBehind) return;
    if (vehicle && vehicle->vehicleState == game::VehicleState::Exploading) helicopterLost = true;
    for (const game::IngameText* text : world.FindObjectsOfType<game::IngameText>()) {
      const auto* label = text->GetComponent<engine::UILabel>();
      if (label && label->text().find("Catch up, or the lesson ends in\n") == 0) countedDown = true;
    }
    // What the failed screen says, once it is up.
    for (const game::FailTextLabel* reason : world.FindObjectsOfType<game::FailTextLabel>()) {
      const auto* label = reason->GetComponent<engine::UILabel>();
      if (!label || label->text().empty() || !failText.empty()) continue;
      failText = label->text();
      world.RequestQuit();
    }
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(hands.fallingBehind) << "the follow lesson never began";
  EXPECT_FALSE(helicopterLost);
  EXPECT_TRUE(countedDown) << "no countdown was shown before the lesson ended";
  EXPECT_EQ(failText, "The launch was lost.");
}

// Flies as the ace does, but while held back leaves the controls be.
class HeldBack : public AcePilot {
 public:
  bool held = false;

  void Fly(Cockpit& cockpit) override {
    if (!held) {
      AcePilot::Fly(cockpit);
      return;
    }
    grip().Release(cockpit.hands());
  }
};

bool CountdownShown(engine::World& world) {
  for (const game::IngameText* text : world.FindObjectsOfType<game::IngameText>()) {
    const auto* label = text->GetComponent<engine::UILabel>();
    if (label && label->text().find("Catch up, or the lesson ends in\n") == 0) return true;
  }
  return false;
}

constexpr long kHeldTicks = 15 * 60;
constexpr long kFirstLegTicks = 5 * 60;

// Leaving the last ring as it is flown, the trainee has the launch ahead, a little to the left,
// well inside the distance at which the lesson starts counting down. The launch waits there for
// as long as the helicopter hangs back, with no countdown, and sets off once it has come up.
TEST(FlightSchoolFollowLesson, TheLaunchStartsInViewAndWaitsUntilTheHelicopterHasComeUpToIt) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / "waits").string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<HeldBack>();
  HeldBack& hands = *pilot;
  session.UsePilot(std::move(pilot));
  long lessonTicks = -1;  // ticks since the follow lesson began; -1: not yet
  float angleAtTheStart = -1;
  float distanceAtTheStart = -1;
  glm::vec3 heldAt{0};
  glm::vec3 waitsAt{0};
  float movedWhileHeld = 0;
  bool countedDown = false;
  bool setOff = false;
  session.afterTick = [&](engine::World& world) {
    game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    const engine::SceneObject* launch = world.Find("Launch");
    if (!vehicle || !launch) return;
    if (lessonTicks < 0) {
      if (TutorialState() != "FollowLead") return;
      lessonTicks = 0;
      const glm::vec3 to = launch->position() - vehicle->object().position();
      glm::vec3 ahead = vehicle->object().forward();
      ahead.y = 0;
      distanceAtTheStart = glm::length(glm::vec2(to.x, to.z));
      angleAtTheStart = glm::degrees(
          std::acos(glm::dot(glm::normalize(glm::vec3(to.x, 0, to.z)), glm::normalize(ahead))));
      heldAt = vehicle->object().position();
      hands.held = true;
    }
    ++lessonTicks;
    if (CountdownShown(world)) countedDown = true;
    // Its first leg, a boat's length, is over in a few seconds.
    if (lessonTicks == kFirstLegTicks) waitsAt = launch->position();
    if (lessonTicks > kFirstLegTicks && lessonTicks <= kHeldTicks)
      movedWhileHeld = std::max(movedWhileHeld, glm::distance(launch->position(), waitsAt));
    if (lessonTicks < kHeldTicks) {
      vehicle->object().SetPosition(heldAt);
      return;
    }
    hands.held = false;
    if (glm::distance(launch->position(), waitsAt) > 200) {
      setOff = true;
      world.RequestQuit();
    }
  };
  session.Run([](const LevelReport&) {});

  ASSERT_GE(lessonTicks, 0) << "the follow lesson never began";
  EXPECT_LT(angleAtTheStart, 30) << "the launch was " << angleAtTheStart
                                 << " degrees off the nose as the lesson began";
  EXPECT_LT(distanceAtTheStart, 600);
  EXPECT_LT(movedWhileHeld, 10) << "the launch went on without the helicopter";
  EXPECT_FALSE(countedDown) << "a helicopter that never fell far behind was counted down";
  EXPECT_TRUE(setOff) << "the launch never set off once the helicopter had come up to it";
}

INSTANTIATE_TEST_SUITE_P(FlightSchool, FollowLesson, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FarAtTheStart" : "Behind"; });

}  // namespace
}  // namespace playtest
