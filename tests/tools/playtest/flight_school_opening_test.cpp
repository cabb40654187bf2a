// The first seconds of the flight school, as a newcomer meets them: the level's title over the
// lift-off, then the instructor's short greeting, and the question of how to fly as it ends.
// Something is always there to read, and the question is not long in coming.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "game/frontend/loading/level_title_card.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/texts/ingame_text.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/pilot.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr double kTicksPerSecond = 60;
constexpr double kQuestionBySeconds = 9;
// A line on the radio comes a moment after what went before; longer than this, nothing is said.
constexpr double kLongestSilenceSeconds = 0.75;

// Gets through the menus before the level, then keeps its hands off.
class WatchingPilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    if (!game::LevelSystems::instance) GetThroughMenus(cockpit);
  }
};

bool TitleShown(engine::World& world) {
  const game::LevelTitleCard* title = world.FindObjectOfType<game::LevelTitleCard>();
  return title && title->card && title->card->alpha > 0;
}

bool WordsOnTheRadio(engine::World& world) {
  for (const game::IngameText* text : world.FindObjectsOfType<game::IngameText>()) {
    const engine::UILabel* label = text->object().GetComponent<engine::UILabel>();
    if (text->object().active() && label && !label->text().empty()) return true;
  }
  return false;
}

TEST(FlightSchoolOpening, TheQuestionOfHowToFlyFollowsTheTitleAndAShortGreetingWithNoSilence) {
  PlaytestOptions options;
  options.level = "TUTORIAL";
  options.pilot = "idle";
  options.hands = "keys";
  options.seconds = 30;
  options.dataDir = (engine::DataFolder() / "opening").string();
  PlaytestSession session(options);
  session.UsePilot(std::make_unique<WatchingPilot>());
  long tick = 0;
  long playFrom = -1;
  long askedAt = -1;
  long silentSince = -1;
  long longestSilence = 0;
  session.afterTick = [&](engine::World& world) {
    ++tick;
    const game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (playFrom < 0 && level && level->levelState == game::LevelState::Ingame) playFrom = tick;
    if (playFrom < 0 || askedAt >= 0) return;
    if (world.FindObjectOfType<game::SelectControlSchemeButton>()) {
      askedAt = tick;
      return;
    }
    if (TitleShown(world) || WordsOnTheRadio(world)) {
      silentSince = -1;
    } else {
      if (silentSince < 0) silentSince = tick;
      longestSilence = std::max(longestSilence, tick - silentSince + 1);
    }
  };
  session.Run([](const LevelReport&) {});

  ASSERT_GE(askedAt, 0) << "the flight school never asked how to fly";
  EXPECT_LE((askedAt - playFrom) / kTicksPerSecond, kQuestionBySeconds);
  EXPECT_LE(longestSilence / kTicksPerSecond, kLongestSilenceSeconds)
      << "neither the title nor a line on the radio was shown";
}

}  // namespace
}  // namespace playtest
