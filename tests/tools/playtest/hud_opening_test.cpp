// The first seconds of every level, as the player sees them: the HUD's plates (the score, the
// health) either come up with the level and stay, or stay away until the level's opening hands
// them over. A plate that shows and goes again in the opening is a flash. The campaign is played
// from a first start, and each level is won once its opening has been watched.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_panel.h"
#include "fly_level.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

float Alpha(const engine::Ref<game::FadeWidgetPanelTransition>& fade) {
  return fade ? fade->alpha() : 0.0f;
}

// The plates are drawn and neither the screen change's fade nor the HUD's camera fade covers
// them.
bool PlatesShow(const game::ScreenManager& screens) {
  constexpr float kSeen = 0.01f;
  constexpr float kCovering = 0.99f;
  const game::InGameScreenObject* hud = screens.ingameScreen.TryGet();
  const engine::SceneObject* plates = hud ? hud->staticWidgetPanel.TryGet() : nullptr;
  const engine::UIPanel* panel = plates ? plates->GetComponent<engine::UIPanel>() : nullptr;
  if (!panel || !hud->object().active() || !plates->active() || panel->alpha < kSeen) return false;
  return std::max(Alpha(screens.screenChangeTransition), Alpha(hud->cameraChangeTransition)) <
         kCovering;
}

struct OpeningWatch {
  static constexpr int kOpeningTicks = 12 * 60;

  std::set<std::string> levelsWatched;
  std::vector<std::string> flashes;  // "LEVEL at TICK", the tick of the opening the plates went
  std::string level;
  int openingTick = -1;  // ticks since the level was loaded; -1 outside a level's opening
  bool platesShown = false;

  void AfterTick() {
    game::GameManager* manager = game::GameSystems::GameManager();
    const game::ScreenManager* screens = game::GameSystems::ScreenManager();
    if (!manager || !screens) return;
    if (manager->gameState != game::GameManager::GameState::LevelLoaded || manager->isBusy) {
      openingTick = -1;
      return;
    }
    if (openingTick < 0) {
      level = manager->currentLevelID;
      levelsWatched.insert(level);
      openingTick = 0;
      platesShown = false;
    }
    if (openingTick > kOpeningTicks) return;
    const bool show = PlatesShow(*screens);
    if (platesShown && !show) flashes.push_back(level + " at " + std::to_string(openingTick));
    platesShown = show;
    if (++openingTick <= kOpeningTicks) return;
    game::LevelManager* levelManager =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (levelManager && levelManager->levelState == game::LevelState::Ingame)
      levelManager->FakeComplete();
  }
};

TEST(HudOpening, NoLevelFlashesItsPlatesInItsFirstSeconds) {
  PlaytestOptions options;
  options.campaign = true;
  options.pilot = "ace";
  options.seconds = 120;
  options.dataDir = (engine::DataFolder() / "campaign").string();
  OpeningWatch watch;
  const std::vector<LevelReport> reports = FlyWatched(options, [&] { watch.AfterTick(); });

  EXPECT_EQ(watch.levelsWatched.size(), 9u);
  EXPECT_EQ(watch.flashes, std::vector<std::string>{});
  for (const LevelReport& report : reports) EXPECT_EQ(report.errors, 0) << report.level;
}

}  // namespace
}  // namespace playtest
