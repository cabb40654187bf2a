// The flight school keeps the helicopter out of the player's hands while it lifts off, while the
// instructor greets the trainee and while the player picks the controls; nothing the player does
// with the mouse moves it until control is handed over, and a mouse left in a corner then does not
// yank it round: steering starts from the middle of the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kAnswerEvery = 45;  // ticks between presses of the confirm key

// Keeps the mouse in a corner, nudging it there now and then as a restless player does, until
// control is handed over; then leaves it where it is. It confirms whatever asks for it and
// otherwise keeps its hands off.
class MouseInACorner : public Pilot {
 public:
  bool handedOver = false;

  void Fly(Cockpit& cockpit) override {
    if (!handedOver) cockpit.hands().MouseAt(cockpit.ticks() % 2 ? kCorner : kCorner + 0.01f);
    if (!cockpit.inLevelPlay()) {
      GetThroughMenus(cockpit);
      return;
    }
    grip().BeginPicture(cockpit.hands(), cockpit.ticks());
    if (cockpit.ticks() % kAnswerEvery == 0) grip().Submit(cockpit.hands(), cockpit.ticks());
  }

 private:
  static constexpr glm::vec2 kCorner{0.02f, 0.97f};
};

// The helicopter's nose, tick by tick, with the tutorial's state at that tick.
struct Look {
  std::string state;
  glm::vec3 forward;
  bool underControl;
};

std::string TutorialState() {
  if (!game::LevelSystems::instance || !game::LevelSystems::MissionManager()) return "";
  const auto* machine =
      game::LevelSystems::MissionManager()->object().GetComponent<game::GameObjectStateMachine>();
  return machine ? machine->currentStateName() : "";
}

float Degrees(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(
      std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(HandOver, AMouseInACornerMovesNothingBeforeControlIsHandedOverNorYanksItAfter) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 40;
  options.dataDir = (engine::DataFolder() / "corner").string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<MouseInACorner>();
  MouseInACorner& hands = *pilot;
  session.UsePilot(std::move(pilot));
  std::vector<Look> looks;
  session.afterTick = [&](engine::World&) {
    const game::PlayerVehicle* vehicle = game::PlayerScript::CurrentPlayerVehicle();
    const std::string state = TutorialState();
    if (state == "HandOver") hands.handedOver = true;
    if (vehicle && !state.empty())
      looks.push_back({state, vehicle->object().forward(),
                       vehicle->vehicleState == game::VehicleState::InGame &&
                           vehicle->inGameStateSubState ==
                               game::VechicleStateInGameSubstates::UnderPlayerControl});
  };
  session.Run([](const LevelReport&) {});
  // From the lift-off to the hand-over the helicopter holds its heading: the take-off path
  // has ended, and the mouse in the corner steers nothing.
  const auto first = std::find_if(looks.begin(), looks.end(),
                                  [](const Look& look) { return look.state == "Locked"; });
  const auto handOver = std::find_if(looks.begin(), looks.end(),
                                     [](const Look& look) { return look.state == "HandOver"; });
  ASSERT_NE(first, looks.end()) << "the helicopter never lifted off";
  ASSERT_NE(handOver, looks.end()) << "control was never handed over";
  float turned = 0;
  for (auto look = first; look != handOver; ++look) {
    EXPECT_FALSE(look->underControl) << "the helicopter was the player's in " << look->state;
    turned = std::max(turned, Degrees(first->forward, look->forward));
  }
  EXPECT_LT(turned, 0.1f) << "the mouse in a corner turned the helicopter before the hand-over";
  ASSERT_GT(handOver - first, 300) << "the greeting and the question were over too soon to tell";
  // The mouse left in the corner at the hand-over is put in the middle: the helicopter flies on
  // straight for its first second under control instead of swinging round.
  ASSERT_GT(looks.end() - handOver, 60);
  for (auto look = handOver; look != handOver + 60; ++look)
    turned = std::max(turned, Degrees(handOver->forward, look->forward));
  EXPECT_LT(turned, 1.0f) << "the helicopter swung towards the corner at the hand-over";
}

}  // namespace
}  // namespace playtest
