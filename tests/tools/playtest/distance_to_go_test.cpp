// How far First Watch's ship still has to sail is on the HUD from the start of her voyage, under
// her widget, and counts down as she goes: the end of the watch is in sight all the way, not only
// once the harbour's marker comes up in its last stretch.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/counters/player_distance.h"
#include "pause_menu_restart.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kTicksPerSecond = 60;
// The voyage from halfway up the sound to the quay, in metres: what the line may first read.
constexpr int kLongestVoyage = 5100;

// The distance the HUD's line under the ship's widget shows, when it shows one.
std::optional<int> ShownToGo(engine::World& world) {
  for (game::PlayerDistance* counter : world.FindObjectsOfType<game::PlayerDistance>()) {
    engine::SceneObject& object = counter->object();
    if (!object.parent() || object.parent()->name() != "ToGo") continue;
    const auto* label = object.GetComponent<engine::UILabel>();
    if (!label || label->text().empty() || label->finalAlpha() <= 0) return std::nullopt;
    return std::stoi(label->text());
  }
  return std::nullopt;
}

// Whether the line's caption or unit is on the screen with no figure beside it.
bool ToGoShownBlank(engine::World& world) {
  for (game::PlayerDistance* counter : world.FindObjectsOfType<game::PlayerDistance>()) {
    engine::SceneObject& object = counter->object();
    if (!object.parent() || object.parent()->name() != "ToGo") continue;
    const auto* figure = object.GetComponent<engine::UILabel>();
    if (!figure || !figure->text().empty()) return false;
    std::vector<engine::UILabel*> labels;
    object.parent()->GetComponentsInChildren(labels, false);
    for (const engine::UILabel* label : labels)
      if (label != figure && label->object().active() && label->finalAlpha() > 0) return true;
    return false;
  }
  return false;
}

TEST(DistanceToGo, TheShipsDistanceToGoShowsFromTheStartOfHerVoyageAndCountsDown) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 60;
  options.dataDir = (engine::DataFolder() / "to-go").string();
  PlaytestSession session(options);
  int ticks = 0;
  std::optional<int> firstTick;
  std::optional<int> first;
  std::optional<int> halfAMinuteOn;
  int blankTicks = 0;
  std::optional<int> firstBlankTick;
  session.afterTick = [&](engine::World& world) {
    ++ticks;
    if (ToGoShownBlank(world)) {
      ++blankTicks;
      if (!firstBlankTick) firstBlankTick = ticks;
    }
    const std::optional<int> shown = ShownToGo(world);
    if (!shown) return;
    if (!first) {
      first = shown;
      firstTick = ticks;
    } else if (!halfAMinuteOn && ticks - *firstTick >= 30 * kTicksPerSecond) {
      halfAMinuteOn = shown;
    }
  };
  session.Run([](const LevelReport&) {});

  // Until her distance is known the line is not up at all: never a caption and unit without a
  // figure.
  EXPECT_EQ(blankTicks, 0) << "the line was up without a figure for " << blankTicks
                           << " ticks, from tick " << firstBlankTick.value_or(0);
  ASSERT_TRUE(first.has_value()) << "no distance to go was shown";
  EXPECT_GT(*first, kLongestVoyage - 600) << "not shown until she was well on her way";
  EXPECT_LE(*first, kLongestVoyage);
  ASSERT_TRUE(halfAMinuteOn.has_value()) << "the distance to go went from the screen";
  // At twenty-five a second, less the time she takes to come up to speed.
  EXPECT_LT(*halfAMinuteOn, *first - 500) << "it does not count down as she sails";
}

// A retry a minute into the voyage starts her from the beginning again: the line shows nothing
// (not even its caption and unit) until her new voyage is under way, and then the whole of it,
// never the distance the last try had left.
TEST(DistanceToGo, ARetryNeverShowsTheDistanceTheLastTryHadLeft) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 150;
  options.dataDir = (engine::DataFolder() / "to-go-retry").string();
  PlaytestSession session(options);
  std::optional<int> before;
  bool pauseAsked = false;
  bool restarted = false;
  std::optional<int> firstAfter;
  int blankAfter = 0;
  session.afterTick = [&](engine::World& world) {
    const std::optional<int> shown = ShownToGo(world);
    if (!restarted) {
      if (shown && *shown < kLongestVoyage - 1200) before = shown;
      game::LevelManager* level =
          game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
      if (before && level && RestartFromThePauseMenu(world, *level, pauseAsked)) restarted = true;
      return;
    }
    if (ToGoShownBlank(world)) ++blankAfter;
    if (!firstAfter && shown) {
      firstAfter = shown;
      world.RequestQuit();
    }
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(before.has_value()) << "she never got well on her way";
  ASSERT_TRUE(restarted) << "the level was not restarted";
  ASSERT_TRUE(firstAfter.has_value()) << "no distance to go was shown after the retry";
  EXPECT_GT(*firstAfter, kLongestVoyage - 600) << "the last try's " << *before << " was shown";
  EXPECT_EQ(blankAfter, 0) << "the line was up without a figure after the retry";
}

}  // namespace
}  // namespace playtest
