// First Watch: the helicopter cruises faster than the ship sails, and a trainee who runs on ahead
// of her is told to ease off and keep by her side, until back beside her. Hanging back, or
// going out to her side after a skiff, says nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/targeting/player_targeting.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr const char* kEaseOff = "She is falling behind. Slow down and keep by her side.";
constexpr int kHoldTicks = 150;

// Gets into the level and then keeps its hands off: the helicopter is placed by hand.
class StillPilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    if (!cockpit.inLevelPlay()) GetThroughMenus(cockpit);
  }
};

bool Shown(engine::World& world, const std::string& text) {
  for (const engine::UILabel* label : world.FindObjectsOfType<engine::UILabel>())
    if (label->object().active() && label->text() == text && label->finalAlpha() > 0.1f)
      return true;
  return false;
}

bool EaseOffShown(engine::World& world) { return Shown(world, kEaseOff); }

// Holds the helicopter still, `ahead` along her heading from her middle and 60 over the sea.
void HoldBy(engine::SceneObject& helicopter, const engine::SceneObject& ship, float ahead,
            float across) {
  const glm::vec3 spot =
      ship.position() + ship.forward() * ahead + ship.right() * across + glm::vec3(0, 60, 0);
  helicopter.SetPosition(spot);
  helicopter.LookAt(spot + ship.forward(), {0, 1, 0});
  if (auto* body = helicopter.GetComponent<engine::RigidBody>()) body->SetVelocity(glm::vec3(0));
  if (auto* flight = helicopter.GetComponent<game::PlayerForwardFollowScript>())
    flight->ResetController();
}

std::string CurrentState() {
  const game::MissionManager* mission = game::LevelSystems::MissionManager();
  const auto* script =
      mission ? mission->object().GetComponent<game::GameObjectStateMachine>() : nullptr;
  return script ? script->currentStateName() : std::string();
}

// Where the helicopter is held, from her middle along her heading and out to her starboard side.
struct Place {
  const char* where;
  float ahead;
  float across;
  bool told;
};

TEST(KeepWithHer, OnlyAHelicopterRunningAheadOfHerIsToldToEaseOff) {
  const std::vector<Place> places = {
      {"beside her", 0, -250, false},
      {"out to her side after a skiff", 200, 1100, false},
      {"hanging back astern", -900, 0, false},
      {"over her bow gate", 330, 0, false},
      {"run on ahead of her", 700, 100, true},
      {"far ahead off her bow", 1600, -600, true},
      {"just past her bow, off her side", 480, -280, true},
      {"back beside her", 0, 250, false},
  };
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / "keep-with-her").string();
  PlaytestSession session(options);
  session.UsePilot(std::make_unique<StillPilot>());
  std::size_t at = 0;
  int held = 0;
  std::vector<bool> told(places.size(), false);
  session.afterTick = [&](engine::World& world) {
    if (at >= places.size()) return;
    if (CurrentState() != "Patrol") {
      if (held > 0) at = places.size();  // the watch moved on before every place was tried
      return;
    }
    auto* sights = world.FindObjectOfType<game::PlayerTargeting>();
    engine::SceneObject* ship = world.Find("CargoShip");
    if (!sights || !ship) return;
    HoldBy(sights->object(), *ship, places[at].ahead, places[at].across);
    if (++held < kHoldTicks) return;
    told[at] = EaseOffShown(world);
    held = 1;
    ++at;
  };
  session.Run([](const LevelReport&) {});

  ASSERT_EQ(at, places.size()) << "the quiet spell was over before every place was tried";
  for (std::size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(told[i], places[i].told) << places[i].where;
}

// The warning stands back for the watch's own hints: a trainee ahead of her as the briefing ends
// is still told that one boarding loses the mission, and told to ease off once that has been said.
TEST(KeepWithHer, AHelicopterAheadOfHerStillHearsTheWatchsHint) {
  constexpr const char* kWatchHint =
      "Sink each skiff before its crew gets aboard: one boarding loses the mission.";
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / "keep-with-her-hint").string();
  PlaytestSession session(options);
  session.UsePilot(std::make_unique<StillPilot>());
  bool hintSeen = false;
  bool easeOffAfterIt = false;
  bool patrolled = false;
  int ticks = 0;
  session.afterTick = [&](engine::World& world) {
    const std::string state = CurrentState();
    if (state != "Briefing" && state != "Patrol") return;
    patrolled = patrolled || state == "Patrol";
    auto* sights = world.FindObjectOfType<game::PlayerTargeting>();
    engine::SceneObject* ship = world.Find("CargoShip");
    if (!sights || !ship) return;
    // Beside her as the watch begins, then run on ahead of her.
    const bool ahead = ++ticks > 30;
    HoldBy(sights->object(), *ship, ahead ? 700 : 0, ahead ? 100 : -250);
    hintSeen = hintSeen || Shown(world, kWatchHint);
    easeOffAfterIt = easeOffAfterIt || (hintSeen && EaseOffShown(world));
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(patrolled) << "the watch never got past its briefing";
  EXPECT_TRUE(hintSeen) << "the warning to ease off kept the watch's hint off the screen";
  EXPECT_TRUE(easeOffAfterIt) << "the warning never came back after the hint";
}

}  // namespace
}  // namespace playtest
