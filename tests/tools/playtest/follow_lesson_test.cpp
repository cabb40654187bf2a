// The flight school's follow lesson as a trainee who falls behind lives it: slowing down and
// turning away from the launch, the trainee is told the seconds left to catch up, and the lesson
// that ends says that the launch was lost; nothing else is lost with it.

#include <gtest/gtest.h>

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

// Flies as the ace does until the follow lesson begins; then holds the speed down and the mouse
// to the right, and keeps circling away from the launch.
class FallingBehind : public AcePilot {
 public:
  bool fallingBehind = false;

  void Fly(Cockpit& cockpit) override {
    if (!fallingBehind) {
      AcePilot::Fly(cockpit);
      if (TutorialState() != "FollowLead") return;
      fallingBehind = true;
      grip().Release(cockpit.hands());
    }
    cockpit.hands().KeyDown(kSlower);
    cockpit.hands().MouseAt({0.9f, 0.45f});
  }
};

// Falling behind once the lesson is under way, or being too far from the launch already when it
// begins (flown on past the last ring), when the lesson's two distance checks start their
// countdowns half a second apart and the radio speaks over the first seconds.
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
  session.UsePilot(std::move(pilot));
  bool countedDown = false;
  bool helicopterLost = false;
  std::string failText;
  bool placed = false;
  session.afterTick = [&](engine::World& world) {
    game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    const engine::SceneObject* launch = world.Find("Launch");
    if (farAtTheStart && !placed && vehicle && launch && TutorialState() == "LaunchSetsOff") {
      placed = true;
      vehicle->object().SetPosition(launch->position() + glm::vec3(720, 60, 0));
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

INSTANTIATE_TEST_SUITE_P(FlightSchool, FollowLesson, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FarAtTheStart" : "Behind"; });

}  // namespace
}  // namespace playtest
