// An achievement earned in the middle of a mission is shown to the player there and then: the
// captain's spilt coffee on First Watch brings its pop-up, fully opaque, over the flight.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/ui/popups/achievement_pop_up.h"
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

}  // namespace
}  // namespace playtest
