// What the player sees while one level gives way to the next: the shipped game, watched after
// every tick. A level is only ever taken away under the loading screen or the full fade, never
// in front of the HUD or a result, nor cut away from under it; and the last level's closing scene
// hands the world back to the helicopter's camera, so that its result is shown over the harbour.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "fly_level.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/progress/scoring_system.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "game/ui/screens/screen_object.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

using Screen = game::ScreenManager::ScreenTypes;

// The screens drawn over the level's own world.
bool ShowsTheLevel(Screen type) {
  return type == Screen::Ingame || type == Screen::Pause || type == Screen::LevelCompleted ||
         type == Screen::LevelFailed || type == Screen::GameCompleted ||
         type == Screen::GetReadyScreen;
}

// The screen on display, which during a change is the old one until the fade has come up.
const game::ScreenObject* ShownScreen(const game::ScreenManager& screens) {
  for (Screen type : screens.GetScreenTypes()) {
    const game::ScreenObject* screen = screens.GetScreen(type);
    if (screen && screen->object().active()) return screen;
  }
  return nullptr;
}

// The fade covers the screen whole: up, or only just setting out to go down again.
bool FadeIsUp(const game::ScreenManager& screens) {
  constexpr float kCoveringAlpha = 0.99f;
  const game::FadeWidgetPanelTransition* fade = screens.screenChangeTransition.TryGet();
  return fade && fade->TransitionIsVisible() && fade->alpha() >= kCoveringAlpha;
}

std::string Name(Screen type) { return std::string(engine::EnumName(type)); }

// Notes what a player would see. When asked, it restarts each level a moment after it first
// comes into play, as a player does from the pause, and wins it the next time; or it asks for
// `levelAskedAtOnce` in the first tick that the first level is in play, and wins that one; or it
// loses the level and, once its result stands, ends the game there, as a button authored to the
// game-over state does, with `scoreEarned` more points on the game's record.
struct LevelChangeWatch {
  enum class Plan { Play, RestartAndWin, LeaveAtOnceAndWin, LoseAndEndTheGame };
  Plan plan = Plan::Play;
  std::string levelAskedAtOnce;
  std::string levelLeftAtOnce;
  int scoreEarned = 0;
  bool gameEnded = false;
  std::set<std::string> levelsRestarted;
  std::set<std::string> changes;  // "SHOWN -> ASKED FOR" when a level began to go
  // "LEVEL under SCREEN" once per tick, or "LEVEL cut from SCREEN" as it goes
  std::vector<std::string> uncovered;
  int resultTicks = 0;
  int resultTicksWithoutWorld = 0;
  int ticksInPlay = 0;
  bool wasGoing = false;
  Screen shownBefore = Screen::NotSet;

  void AfterTick() {
    game::GameManager* manager = game::GameSystems::GameManager();
    const game::ScreenManager* screens = game::GameSystems::ScreenManager();
    if (!manager || !screens) return;
    const game::ScreenObject* shown = ShownScreen(*screens);
    const bool going = manager->LevelIsBeingDestroyed();
    if (going && !wasGoing) {
      changes.insert(Name(shownBefore) + " -> " + Name(screens->currentScreenType));
      // The world went in this tick: anything but the fade or the loading screen is a cut.
      if (!FadeIsUp(*screens) && !(shown && shown->screenType == Screen::Loading))
        uncovered.push_back(manager->currentLevelID + " cut from " + Name(shownBefore));
    }
    wasGoing = going;
    shownBefore = shown ? shown->screenType : Screen::NotSet;
    if (going && shown && ShowsTheLevel(shown->screenType) && !FadeIsUp(*screens))
      uncovered.push_back(manager->currentLevelID + " under " + Name(shown->screenType));
    if (shown && shown->screenType == Screen::LevelCompleted && !screens->screenChangeInProgress) {
      ++resultTicks;
      if (!engine::Camera::main()) ++resultTicksWithoutWorld;
    }
    game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (plan == Plan::LoseAndEndTheGame && !gameEnded && shown &&
        shown->screenType == Screen::LevelFailed && screens->ScreenChangeAllowed())
      EndTheGame(*manager);
    if (manager->isBusy || !level || level->levelState != game::LevelState::Ingame) {
      ticksInPlay = 0;
      return;
    }
    ++ticksInPlay;
    if (plan == Plan::LeaveAtOnceAndWin && levelLeftAtOnce.empty()) {
      levelLeftAtOnce = manager->currentLevelID;
      manager->PlayLevel(levelAskedAtOnce);
      return;
    }
    if (ticksInPlay != kTicksInPlay || plan == Plan::Play) return;
    if (plan == Plan::LoseAndEndTheGame)
      level->LevelFailed();
    else if (plan == Plan::RestartAndWin && levelsRestarted.insert(manager->currentLevelID).second)
      manager->RestartGame();
    else
      level->FakeComplete();
  }

  void EndTheGame(game::GameManager& manager) {
    gameEnded = true;
    if (game::ScoringSystem* scoring = game::GameSystems::ScoringSystem())
      scoring->previousLevelsCombinedScoreRecord.score += scoreEarned;
    if (game::GameObjectStateMachine* machine = manager.gameStateFSM.TryGet())
      machine->ChangeState(std::string("GameOver"));
  }

  static constexpr int kTicksInPlay = 60;
};

// The ace flies the last level from a first start, which goes into the flight school by itself
// and is left for it.
TEST(LevelChanges, TheLastLevelsResultShowsTheWorldAndNoLevelIsTakenAwayInSight) {
  PlaytestOptions options;
  options.level = "HOMEWARD";
  options.pilot = "ace";
  options.seconds = 600;
  options.dataDir = (engine::DataFolder() / "homeward").string();
  LevelChangeWatch watch;
  const std::vector<LevelReport> reports = FlyWatched(options, [&] { watch.AfterTick(); });

  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].outcome, "completed");
  EXPECT_EQ(reports[0].errors, 0);
  EXPECT_EQ(watch.uncovered, std::vector<std::string>{});
  EXPECT_GT(watch.resultTicks, 0) << "the result never showed";
  EXPECT_EQ(watch.resultTicksWithoutWorld, 0) << "of " << watch.resultTicks << " ticks";
}

// The campaign from a first start to the end of its road: each level is restarted once from
// play and then won, and each result is left for the next level or for the chart.
TEST(LevelChanges, EveryLevelOfTheCampaignIsLeftUnderTheFade) {
  PlaytestOptions options;
  options.campaign = true;
  options.pilot = "ace";
  options.seconds = 300;
  options.dataDir = (engine::DataFolder() / "campaign").string();
  LevelChangeWatch watch;
  watch.plan = LevelChangeWatch::Plan::RestartAndWin;
  const std::vector<LevelReport> reports = FlyWatched(options, [&] { watch.AfterTick(); });

  EXPECT_EQ(watch.levelsRestarted.size(), 9u);
  for (const char* change :
       {"Ingame -> Loading", "LevelCompleted -> Loading", "LevelCompleted -> SelectLevel"})
    EXPECT_TRUE(watch.changes.count(change)) << change;
  EXPECT_EQ(watch.uncovered, std::vector<std::string>{});
  for (const LevelReport& report : reports) EXPECT_EQ(report.errors, 0) << report.level;
}

// The flight school left for the first escort in the very tick it came into play, while its
// picture is still coming up: the escort is loaded and played all the same.
TEST(LevelChanges, ALevelAskedForAsTheLastComesIntoPlayIsPlayed) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 60;
  options.dataDir = (engine::DataFolder() / "at-once").string();
  LevelChangeWatch watch;
  watch.plan = LevelChangeWatch::Plan::LeaveAtOnceAndWin;
  watch.levelAskedAtOnce = "FIRST_WATCH";
  const std::vector<LevelReport> reports = FlyWatched(options, [&] { watch.AfterTick(); });

  EXPECT_EQ(watch.levelLeftAtOnce, "TUTORIAL");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].outcome, "completed");
  EXPECT_EQ(reports[0].errors, 0);
  EXPECT_EQ(watch.changes, std::set<std::string>{"Ingame -> Loading"});
  EXPECT_EQ(watch.uncovered, std::vector<std::string>{});
}

// The flight school lost a moment into play, and the game ended from its result.
LevelChangeWatch LoseTheFirstLevelAndEndTheGame(int scoreEarned, const std::string& folder) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.seconds = 120;
  options.dataDir = (engine::DataFolder() / folder).string();
  LevelChangeWatch watch;
  watch.plan = LevelChangeWatch::Plan::LoseAndEndTheGame;
  watch.scoreEarned = scoreEarned;
  const std::vector<LevelReport> reports = FlyWatched(options, [&] { watch.AfterTick(); });
  EXPECT_EQ(reports.size(), 1u);
  for (const LevelReport& report : reports) EXPECT_EQ(report.outcome, "failed");
  return watch;
}

TEST(LevelChanges, AGameThatEndsWithAHighScoreLeavesItsLevelUnderTheFade) {
  const LevelChangeWatch watch = LoseTheFirstLevelAndEndTheGame(1000, "highscore");
  EXPECT_TRUE(watch.gameEnded) << "the result never stood";
  EXPECT_EQ(watch.changes, std::set<std::string>{"LevelFailed -> HighScore"});
  EXPECT_EQ(watch.uncovered, std::vector<std::string>{});
}

TEST(LevelChanges, AGameThatEndsWithoutAHighScoreLeavesItsLevelUnderTheFade) {
  const LevelChangeWatch watch = LoseTheFirstLevelAndEndTheGame(0, "title");
  EXPECT_TRUE(watch.gameEnded) << "the result never stood";
  EXPECT_EQ(watch.changes, std::set<std::string>{"LevelFailed -> Title"});
  EXPECT_EQ(watch.uncovered, std::vector<std::string>{});
}

}  // namespace
}  // namespace playtest
