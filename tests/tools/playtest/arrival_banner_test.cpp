// As First Watch's ship makes the quay the escort is done, and the watch for boarders is left at
// the head of the objectives. The banner must not then call on the helicopter to sink a skiff at
// her side while none lies there: it names the boarders only while a crew is at her rails.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/banner/mission_objective_widget.h"
#include "game/ui/indicators/boarding_event_indicator.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

bool BannerCallsForBoarders(engine::World& world) {
  for (game::MissionObjectiveWidget* banner :
       world.FindObjectsOfType<game::MissionObjectiveWidget>()) {
    const engine::UILabel* text = banner->textLabel.TryGet();
    if (text && text->finalAlpha() > 0.1f && text->text().starts_with("Boarders!")) return true;
  }
  return false;
}

bool CrewAlongside(engine::World& world) {
  for (const game::BoardingEventIndicator* marker :
       world.FindObjectsOfType<game::BoardingEventIndicator>())
    if (marker->object().active()) return true;
  return false;
}

TEST(ArrivalBanner, NoCallToSinkASkiffWhileNoneLiesAlongsideHer) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.seconds = 420;
  options.dataDir = (engine::DataFolder() / "arrival").string();
  PlaytestSession session(options);
  int falseCalls = 0;
  session.afterTick = [&](engine::World& world) {
    if (BannerCallsForBoarders(world) && !CrewAlongside(world)) ++falseCalls;
  };
  std::string outcome;
  session.Run([&](const LevelReport& report) { outcome = report.outcome; });

  ASSERT_EQ(outcome, "completed");
  EXPECT_EQ(falseCalls, 0) << "ticks in which the banner called for boarders with none there";
}

}  // namespace
}  // namespace playtest
