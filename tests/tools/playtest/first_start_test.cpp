// The whole game as shipped, on a first start, flown by the idle pilot: past the consent dialog,
// up through the main scene's start-up chain, to the tutorial's loading screen and its scene.
// The tutorial here is a stand-in, so that only the way there is under test.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();

TEST(FirstStart, GoesThroughTheLoadingScreenIntoTheTutorial) {
  PlaytestOptions options;
  options.pilot = "idle";
  options.seconds = 20;
  options.dataDir = (engine::DataFolder() / "pilot").string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  session.prepareContent = [](engine::ContentLibrary& library) {
    library.AddSceneText("TUTORIAL", "roots: [{name: TutorialStandIn}]");
  };
  long readyTick = -1;
  long loadingScreenTick = -1;
  long tutorialTick = -1;
  session.afterTick = [&](engine::World& world) {
    const long now = static_cast<long>(world.clock().ticks);
    if (readyTick < 0 && game::GameSystems::isReady) readyTick = now;
    const game::ScreenManager* screens = game::GameSystems::ScreenManager();
    if (loadingScreenTick < 0 && screens &&
        screens->currentScreenType == game::ScreenManager::ScreenTypes::Loading)
      loadingScreenTick = now;
    if (tutorialTick < 0 && world.Find("TutorialStandIn")) tutorialTick = now;
  };
  std::vector<LevelReport> reports;
  session.Run([&](const LevelReport& report) { reports.push_back(report); });

  EXPECT_GE(readyTick, 0) << "the main scene's subsystems never became ready";
  EXPECT_GE(loadingScreenTick, readyTick) << "the tutorial's loading screen never showed";
  EXPECT_GT(tutorialTick, loadingScreenTick) << "the tutorial's scene never loaded";
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].level, "TUTORIAL");
  EXPECT_EQ(reports[0].errors, 0);
}

}  // namespace
}  // namespace playtest
