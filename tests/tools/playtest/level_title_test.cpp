// Each start of a level shows its name and what it asks for a few seconds of play, and not again
// when the HUD comes back after a pause.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr long kSecond = 60;

TEST(LevelTitle, ComesUpAtTheStartOfPlayFadesAndStaysAwayAfterAPause) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 60;
  options.dataDir = (engine::DataFolder() / "level-title").string();
  PlaytestSession session(options);
  long inPlay = 0;  // ticks of play seen
  float atTwoSeconds = -1;
  float atEightSeconds = -1;
  float afterThePause = -1;
  bool leftOnce = false;
  std::string name;
  std::string about;
  session.afterTick = [&](engine::World& world) {
    game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    engine::SceneObject* card = world.Find("LevelTitle");
    const auto* panel = card ? card->GetComponent<engine::UIPanel>() : nullptr;
    if (!level || !panel) return;
    if (level->levelState == game::LevelState::Ingame) ++inPlay;
    if (inPlay == 2 * kSecond) {
      atTwoSeconds = panel->alpha;
      name = card->FindChild("Name")->GetComponent<engine::UILabel>()->text();
      about = card->FindChild("About")->GetComponent<engine::UILabel>()->text();
    }
    // The HUD is left and shown again, as around a pause or the options.
    if (inPlay == 8 * kSecond && !leftOnce) {
      leftOnce = true;
      atEightSeconds = panel->alpha;
      card->parent()->SetActive(false);
      card->parent()->SetActive(true);
    }
    if (inPlay == 9 * kSecond) {
      afterThePause = panel->alpha;
      world.RequestQuit();
    }
  };
  session.Run([](const LevelReport&) {});

  EXPECT_EQ(atTwoSeconds, 1.0f);
  EXPECT_EQ(name, "FLIGHT SCHOOL");
  EXPECT_EQ(about.rfind("Your first lesson", 0), 0u) << about;
  EXPECT_EQ(atEightSeconds, 0.0f);
  EXPECT_EQ(afterThePause, 0.0f);
}

}  // namespace
}  // namespace playtest
