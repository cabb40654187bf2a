// An achievement earned in the middle of a mission is shown to the player there and then: the
// captain's spilt coffee on First Watch brings its pop-up, fully opaque, over the flight. One
// earned as the mission ends, too late for the pop-up, is named on the result screen. The ace
// keeps to her side, so it is taken low over her deck for a moment as she gets under way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/player/flight/player_forward_follow_script.h"
#include "game/player/targeting/player_targeting.h"
#include "game/ui/popups/achievement_pop_up.h"
#include "game/ui/results/flight_achievements.h"
#include "game/world/navigation/waypoint_ai.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr double kTicksPerSecond = 60;

// Holds the helicopter low over the ship's deck, behind her bridge, for her first two seconds
// under way; then it is the ace's again.
struct OverHerDeck {
  int ticksUnderWay = 0;

  void operator()(engine::World& world) {
    const engine::SceneObject* ship = world.Find("CargoShip");
    const auto* navigator = ship ? ship->GetComponent<game::WaypointAI>() : nullptr;
    if (!navigator || navigator->state != game::WaypointAI::State::Enroute) return;
    if (++ticksUnderWay > 2 * kTicksPerSecond) return;
    auto* targeting = world.FindObjectOfType<game::PlayerTargeting>();
    if (!targeting) return;
    engine::SceneObject& helicopter = targeting->object();
    const glm::vec3 at = ship->position() - ship->forward() * 60.0f + glm::vec3(0, 40, 0);
    helicopter.SetPosition(at);
    helicopter.LookAt(at + ship->forward(), {0, 1, 0});
    if (auto* body = helicopter.GetComponent<engine::RigidBody>()) body->SetVelocity(glm::vec3(0));
    if (auto* flight = helicopter.GetComponent<game::PlayerForwardFollowScript>())
      flight->ResetController();
  }
};

TEST(AchievementNotice, ShowsTheCaptainsCoffeeDuringFirstWatch) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "ace";
  options.dataDir = (engine::DataFolder() / "achievement_notice").string();
  PlaytestSession session(options);
  double shownSeconds = 0;
  OverHerDeck buzz;
  session.afterTick = [&](engine::World& world) {
    buzz(world);
    for (const game::AchievementPopUp* popUp : world.FindObjectsOfType<game::AchievementPopUp>()) {
      const auto* widget = popUp->object().GetComponent<engine::Widget>();
      const engine::UILabel* title = popUp->titleLabel.TryGet();
      if (!popUp->object().active() || !widget || widget->finalAlpha() < 0.99f || !title) continue;
      if (title->text() == "Captain's Coffee") shownSeconds += 1 / kTicksPerSecond;
    }
  };
  bool earned = false;
  session.Run([&](const LevelReport& report) {
    for (const std::string& id : report.achievements) earned = earned || id == "CaptainsCoffee";
  });
  ASSERT_TRUE(earned) << "the captain's coffee is not spilt";
  // Long enough to read: the pop-up holds for seconds, not a glimpse.
  EXPECT_GT(shownSeconds, 2.0);
}

TEST(AchievementNotice, TheResultNamesTheAchievementsOfTheFlightEvenOneEarnedAsItEnds) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "ace";
  options.dataDir = (engine::DataFolder() / "achievement_result").string();
  PlaytestSession session(options);
  std::string named;
  OverHerDeck buzz;
  session.afterTick = [&](engine::World& world) {
    buzz(world);
    for (const game::FlightAchievementsNote* note :
         world.FindObjectsOfType<game::FlightAchievementsNote>()) {
      const auto* widget = note->object().GetComponent<engine::Widget>();
      const engine::UILabel* label = note->label.TryGet();
      if (note->object().active() && widget && widget->finalAlpha() > 0.99f && label)
        named = label->text();
    }
  };
  std::vector<std::string> earned;
  session.Run([&](const LevelReport& report) { earned = report.achievements; });
  ASSERT_EQ(earned, (std::vector<std::string>{"CaptainsCoffee", "KeepOut"}))
      << "the ace's watch no longer earns what this test names";
  // Keep Out comes as the ship docks, with the result already on its way.
  EXPECT_EQ(named, "Achievements earned: Captain's Coffee · Keep Out");
}

}  // namespace
}  // namespace playtest
