// First Watch is a trainee's first escort: her first skiff comes alone, with time to find it
// before the next sets out, however long the trainee takes; and the boarding clock never runs
// more than twice as fast, even with skiffs enough to crowd every place at her rails.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/enemies/boats/boarding_objective.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

constexpr int kTicksPerSecond = 60;

int CrewsAtHerRails(engine::World& world) {
  int crews = 0;
  for (const game::BoardingObjectiveTarget* ship :
       world.FindObjectsOfType<game::BoardingObjectiveTarget>())
    crews = std::max(crews, ship->ActivePursuers());
  return crews;
}

// Nobody flies: the first skiff has the sea to itself for the better part of a minute.
TEST(FirstWatchPace, HerFirstSkiffComesAloneAndTheNextWellAfterIt) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 150;
  options.dataDir = (engine::DataFolder() / "first-watch-pace").string();
  PlaytestSession session(options);
  int ticks = 0;
  std::optional<int> firstOut;
  std::optional<int> secondOut;
  session.afterTick = [&](engine::World& world) {
    ++ticks;
    const auto skiffs = world.FindObjectsOfType<game::BoardingObjective>();
    const auto out = std::count_if(skiffs.begin(), skiffs.end(),
                                   [](const auto* skiff) { return skiff->object().active(); });
    if (!firstOut && out >= 1) firstOut = ticks;
    if (!secondOut && out >= 2) secondOut = ticks;
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(firstOut.has_value()) << "no skiff came out";
  ASSERT_TRUE(secondOut.has_value()) << "no second skiff came out";
  EXPECT_GE(*secondOut - *firstOut, 40 * kTicksPerSecond) << "the second came on the first's heels";
}

// Nobody flies: from the moment the watch begins, a trainee has over a minute to learn the guns
// before the first crew reaches her rails, and is not kept waiting for long either.
TEST(FirstWatchPace, HerFirstCrewReachesHerRailsOverAMinuteIntoTheWatch) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / "first-watch-first-crew").string();
  PlaytestSession session(options);
  int ticks = 0;
  std::optional<int> watchBegins;
  std::optional<int> firstCrew;
  session.afterTick = [&](engine::World& world) {
    ++ticks;
    const game::MissionManager* mission = game::LevelSystems::MissionManager();
    const auto* script =
        mission ? mission->object().GetComponent<game::GameObjectStateMachine>() : nullptr;
    if (!watchBegins && script && script->currentStateName() == "Briefing") watchBegins = ticks;
    if (!firstCrew && CrewsAtHerRails(world) >= 1) firstCrew = ticks;
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(watchBegins.has_value()) << "the watch never began";
  ASSERT_TRUE(firstCrew.has_value()) << "no crew came alongside";
  const float firstAfter = static_cast<float>(*firstCrew - *watchBegins) / kTicksPerSecond;
  EXPECT_GE(firstAfter, 60) << "the first crew was at her rails too soon";
  EXPECT_LE(firstAfter, 110) << "the watch is a long wait for its first skiff";
}

// Seven times the skiffs of every wave, and nobody to sink them: they crowd round her, but no
// more than two crews ever work at her rails at once.
TEST(FirstWatchPace, NoMoreThanTwoCrewsWorkAtHerRailsAtOnce) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 240;
  options.enemies = 7;
  options.dataDir = (engine::DataFolder() / "first-watch-crowd").string();
  PlaytestSession session(options);
  int most = 0;
  int mostSkiffs = 0;
  session.afterTick = [&](engine::World& world) {
    most = std::max(most, CrewsAtHerRails(world));
    const auto skiffs = world.FindObjectsOfType<game::BoardingObjective>();
    mostSkiffs = std::max(mostSkiffs, static_cast<int>(std::count_if(
                                          skiffs.begin(), skiffs.end(), [](const auto* skiff) {
                                            return skiff->object().active();
                                          })));
  };
  std::string outcome;
  session.Run([&](const LevelReport& report) { outcome = report.outcome; });

  EXPECT_GE(mostSkiffs, 3) << "too few skiffs out to crowd her";
  EXPECT_EQ(most, 2) << "crews at her rails at once";
  EXPECT_EQ(outcome, "failed") << "unopposed, they still board her in the end";
}

}  // namespace
}  // namespace playtest
