// The line of the level asked for tells how that level ended, whatever else the player does: a
// player who leaves it and completes another has not completed it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kTicksInPlay = 180;

// The level now in play, or "".
std::string LevelInPlay() {
  const game::GameManager* manager = game::GameSystems::GameManager();
  const game::LevelManager* level =
      game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
  if (!manager || manager->isBusy || !level || level->levelState != game::LevelState::Ingame)
    return "";
  return manager->currentLevelID;
}

TEST(WatchedLevel, IsNotCompletedByAnotherLevelThatThePlayerWentOnTo) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 40;
  options.dataDir = (engine::DataFolder() / "pilot").string();
  PlaytestSession session(options);
  int ticksInFirstWatch = 0;
  bool leftForTheTutorial = false;
  bool tutorialCompleted = false;
  session.afterTick = [&](engine::World&) {
    game::GameManager* manager = game::GameSystems::GameManager();
    const std::string inPlay = LevelInPlay();
    // A player leaves a level through its pause, which opens a while after the level has.
    if (!leftForTheTutorial && inPlay == "FIRST_WATCH" && ++ticksInFirstWatch > kTicksInPlay) {
      leftForTheTutorial = true;
      manager->PlayLevel("TUTORIAL");
    } else if (leftForTheTutorial && !tutorialCompleted && inPlay == "TUTORIAL") {
      tutorialCompleted = true;
      game::LevelSystems::LevelManager()->FakeComplete();
    }
  };
  std::vector<LevelReport> reports;
  session.Run([&](const LevelReport& report) { reports.push_back(report); });

  ASSERT_TRUE(tutorialCompleted) << "the tutorial never came into play";
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].level, "FIRST_WATCH");
  EXPECT_EQ(reports[0].outcome, "timeout");
  EXPECT_EQ(reports[0].stars, 0);
}

}  // namespace
}  // namespace playtest
