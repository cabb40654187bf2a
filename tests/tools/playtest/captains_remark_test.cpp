// First Watch's captain tells the helicopter off when it comes down among his masts and stacks,
// over her deck, but not while it hangs at her side, where it is sent to sink the skiffs that
// lie alongside her.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/world/navigation/waypoint_ai.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kTicksPerSecond = 60;

// Where the helicopter is held, from the ship: this far to starboard, this high, this far ahead.
struct Spot {
  float across;
  float height;
  float ahead;
};

bool CaptainSpoke(engine::World& world) {
  for (const engine::UILabel* label : world.FindObjectsOfType<engine::UILabel>()) {
    if (!label->object().active()) continue;
    const std::string& said = label->text();
    if (said == "Too close, chopper! Mind my masts." ||
        said == "Easy, chopper! My coffee's all down my shirt.")
      return true;
  }
  return false;
}

void HoldAt(engine::World& world, const engine::SceneObject& ship, const Spot& spot) {
  auto* targeting = world.FindObjectOfType<game::PlayerTargeting>();
  if (!targeting) return;
  engine::SceneObject& helicopter = targeting->object();
  const glm::vec3 at = ship.position() + ship.right() * spot.across + ship.forward() * spot.ahead +
                       glm::vec3(0, spot.height, 0);
  helicopter.SetPosition(at);
  helicopter.LookAt(at + ship.forward(), {0, 1, 0});
  if (auto* body = helicopter.GetComponent<engine::RigidBody>()) body->SetVelocity(glm::vec3(0));
  if (auto* flight = helicopter.GetComponent<game::PlayerForwardFollowScript>())
    flight->ResetController();
}

// Holds the helicopter at one spot for the first seconds of the voyage, and says whether the
// captain spoke up meanwhile.
bool CaptainSpeaksWhileHeldAt(const Spot& spot, const std::string& name) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 40;
  options.dataDir = (engine::DataFolder() / name).string();
  PlaytestSession session(options);
  int ticksUnderWay = 0;
  bool spoke = false;
  session.afterTick = [&](engine::World& world) {
    const engine::SceneObject* ship = world.Find("CargoShip");
    const auto* navigator = ship ? ship->GetComponent<game::WaypointAI>() : nullptr;
    if (!navigator || navigator->state != game::WaypointAI::State::Enroute) return;
    if (++ticksUnderWay > 10 * kTicksPerSecond) return;
    HoldAt(world, *ship, spot);
    spoke = spoke || CaptainSpoke(world);
  };
  session.Run([](const LevelReport&) {});
  EXPECT_GT(ticksUnderWay, 10 * kTicksPerSecond) << "she never got under way";
  return spoke;
}

struct Case {
  const char* name;
  Spot spot;
  bool speaks;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CaptainsRemark : public ::testing::TestWithParam<Case> {};

// One session a process: each spot is a test of its own.
TEST_P(CaptainsRemark, ComesOnlyWhenTheHelicopterIsDownOverHerDeck) {
  EXPECT_EQ(CaptainSpeaksWhileHeldAt(GetParam().spot, GetParam().name), GetParam().speaks);
}

INSTANTIATE_TEST_SUITE_P(FirstWatch, CaptainsRemark,
                         ::testing::Values(Case{"OverHerDeck", {0, 40, -60}, true},
                                           Case{"AtHerStarboardSide", {40, 25, 60}, false},
                                           Case{"AtHerPortSide", {-40, 25, -20}, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace playtest
