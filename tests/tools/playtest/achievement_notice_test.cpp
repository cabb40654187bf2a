// An achievement earned in the middle of a mission is shown to the player there and then: the
// captain's spilt coffee on First Watch brings its pop-up, fully opaque, over the flight. One
// earned as the mission ends, too late for the pop-up, is named on the result screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/ui/popups/achievement_pop_up.h"
#include "game/ui/results/flight_achievements.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr double kTicksPerSecond = 60;

TEST(AchievementNotice, ShowsTheCaptainsCoffeeDuringFirstWatch) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "ace";
  options.dataDir = (engine::DataFolder() / "achievement_notice").string();
  PlaytestSession session(options);
  double shownSeconds = 0;
  session.afterTick = [&](engine::World& world) {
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
  ASSERT_TRUE(earned) << "the ace no longer spills the captain's coffee";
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
  session.afterTick = [&](engine::World& world) {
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
