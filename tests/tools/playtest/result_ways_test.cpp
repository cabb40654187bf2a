// A won level's result leads three ways by the keys alone: CONTINUE in focus goes on, and the
// arrows reach the sea chart on its left and the main menu on its right.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/screen_manager.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kEscape = 27;
constexpr int kReturn = 13;
constexpr int kRightArrow = 0x4000004F;  // SDL's keycodes of the arrows
constexpr int kLeftArrow = 0x40000050;
constexpr long kReadingTicks = 90;
constexpr long kGiveUpTicks = 60 * 120;

// Gets into the level, waves the question of how to fly away, and on the result presses one
// arrow and then Return, noting what was in focus before and after the arrow.
class ResultPilot : public Pilot {
 public:
  explicit ResultPilot(int arrow) : arrow_(arrow) {}
  bool endsTheRun() const override { return true; }  // the test ends it, once it has seen

  void Fly(Cockpit& cockpit) override {
    if (onResult_ > 0 && cockpit.screenName() != "LevelCompleted") return;  // where it led
    if (!game::LevelSystems::instance) {
      GetThroughMenus(cockpit);
      return;
    }
    const engine::SceneObject* focus = cockpit.selectedWidget();
    if (cockpit.screenName() != "LevelCompleted") {
      if (focus && ++since_ > kReadingTicks) {
        since_ = 0;
        cockpit.hands().Tap(kEscape);
      }
      return;
    }
    ++onResult_;
    if (onResult_ == kReadingTicks) {
      focusedFirst = focus ? focus->name() : "";
      cockpit.hands().Tap(arrow_);
    } else if (onResult_ == 2 * kReadingTicks) {
      focusedAfterArrow = focus ? focus->name() : "";
      cockpit.hands().Tap(kReturn);
    }
  }

  std::string focusedFirst;
  std::string focusedAfterArrow;

 private:
  int arrow_;
  long since_ = 0;
  long onResult_ = 0;
};

struct Way {
  int arrow;
  const char* button;
  game::ScreenManager::ScreenTypes screen;
};

void TakeTheWay(Way way) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.hands = "keys";
  options.seconds = 120;
  options.dataDir = (engine::DataFolder() / "result").string();
  PlaytestSession session(options);
  auto pilot = std::make_unique<ResultPilot>(way.arrow);
  ResultPilot& seen = *pilot;
  session.UsePilot(std::move(pilot));
  long inPlay = 0;
  std::optional<game::ScreenManager::ScreenTypes> ledTo;
  session.afterTick = [&](engine::World& world) {
    game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (level && level->levelState == game::LevelState::Ingame && ++inPlay == 240)
      level->FakeComplete();
    const game::ScreenManager* screens = game::ScreenManager::instance.TryGet();
    if (!seen.focusedAfterArrow.empty() && screens && !screens->screenChangeInProgress &&
        screens->currentScreenType != game::ScreenManager::ScreenTypes::LevelCompleted) {
      ledTo = screens->currentScreenType;
      world.RequestQuit();
    }
    if (world.clock().ticks > kGiveUpTicks) world.RequestQuit();
  };
  session.Run([](const LevelReport&) {});

  EXPECT_EQ(seen.focusedFirst, "Continue");
  EXPECT_EQ(seen.focusedAfterArrow, way.button);
  ASSERT_TRUE(ledTo) << "Return on " << way.button << " led nowhere";
  EXPECT_EQ(*ledTo, way.screen);
}

TEST(ResultWays, TheLeftArrowAndReturnOpenTheSeaChart) {
  TakeTheWay({kLeftArrow, "Chart", game::ScreenManager::ScreenTypes::SelectLevel});
}

TEST(ResultWays, TheRightArrowAndReturnOpenTheMainMenu) {
  TakeTheWay({kRightArrow, "Title", game::ScreenManager::ScreenTypes::Title});
}

}  // namespace
}  // namespace playtest
