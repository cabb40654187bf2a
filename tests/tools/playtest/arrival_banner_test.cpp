// As First Watch's ship makes the quay the escort is done, and the watch for boarders is left at
// the head of the objectives. The banner must not then call on the helicopter to sink a skiff at
// her side while none lies there: it names the boarders only while a crew is at her rails.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/banner/mission_objective_widget.h"
#include "game/ui/indicators/boarding_event_indicator.h"
#include "game/world/navigation/waypoint_ai.h"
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

// How an escort played to its end went: its outcome and stars, and the ticks at which the ship
// made harbour (-1 if she never did) and at which the result came.
struct Ending {
  std::string outcome;
  int stars = 0;
  int arrivedAt = -1;
  int endedAt = -1;
};

Ending PlayToTheEnd(const PlaytestOptions& options, const std::string& ship) {
  PlaytestSession session(options);
  Ending ending;
  int ticks = 0;
  session.afterTick = [&](engine::World& world) {
    ++ticks;
    if (ending.arrivedAt >= 0) return;
    for (const game::WaypointAI* hull : world.FindObjectsOfType<game::WaypointAI>())
      if (hull->object().name() == ship &&
          hull->state == game::WaypointAI::State::ReachedDestination)
        ending.arrivedAt = ticks;
  };
  session.Run([&](const LevelReport& report) {
    ending.outcome = report.outcome;
    ending.stars = report.stars;
    ending.endedAt = ticks;
  });
  return ending;
}

// The ace on seed 5 with the pirates multiplied, until the result or `seconds` of play.
Ending PlaySlowEscort(const char* level, const char* ship, int enemies, int seconds) {
  PlaytestOptions options;
  options.level = level;
  options.seconds = seconds;
  options.seed = 5;
  options.enemies = enemies;
  options.dataDir = (engine::DataFolder() / "arrival-slow").string();
  return PlayToTheEnd(options, ship);
}

// A slow watch: with seven times the pirates, skiffs are still coming when she makes the quay.
// Her arrival ends the mission all the same: the horn, the captain's thanks and the result
// follow within seconds, not after the last skiffs are sunk.
TEST(ArrivalBanner, TheMissionEndsSoonAfterSheMakesTheQuayWithSkiffsStillOut) {
  const Ending ending = PlaySlowEscort("FIRST_WATCH", "CargoShip", 7, 600);

  ASSERT_EQ(ending.outcome, "completed");
  ASSERT_GE(ending.arrivedAt, 0) << "she never made the quay";
  EXPECT_LT((ending.endedAt - ending.arrivedAt) / 60.0, 16)
      << "seconds from her arrival to the result";
}

// The other escorts end the same way. With the pirates doubled or tripled, the ace is still at
// the waves when the ship she guards makes harbour; the horn and the result follow within
// seconds (at home, after the short shot of the quay).
struct SlowEscort {
  const char* level;
  const char* ship;  // the hull whose arrival ends the escort
  int enemies;
  double secondsToTheEnd;
};

void PrintTo(const SlowEscort& escort, std::ostream* out) {
  *out << escort.level << " with " << escort.enemies << " times the pirates";
}

class SlowEscortEnding : public ::testing::TestWithParam<SlowEscort> {};

TEST_P(SlowEscortEnding, TheMissionEndsSoonAfterTheShipArrivesWithPiratesStillOut) {
  const SlowEscort& escort = GetParam();
  const Ending ending = PlaySlowEscort(escort.level, escort.ship, escort.enemies, 900);

  ASSERT_EQ(ending.outcome, "completed");
  EXPECT_EQ(ending.stars, 3);
  ASSERT_GE(ending.arrivedAt, 0) << "she never made harbour";
  EXPECT_LT((ending.endedAt - ending.arrivedAt) / 60.0, escort.secondsToTheEnd)
      << "seconds from her arrival to the result";
}

INSTANTIATE_TEST_SUITE_P(Escorts, SlowEscortEnding,
                         ::testing::Values(SlowEscort{"HOMEWARD", "CargoShip", 2, 30},
                                           SlowEscort{"ICE_LANE", "CargoShip", 2, 16},
                                           SlowEscort{"SKY_THIEVES", "CargoShip", 3, 16}),
                         [](const auto& info) { return std::string(info.param.level); });

// The Fleet's carrier makes the anchorage before the last boats are sunk, and her deck stays shut
// until they are: the moment she is at anchor the screen says so, and what is still to do, within
// a few seconds rather than leaving the player to fight on without a word.
bool SaysStillOut(engine::World& world) {
  for (const engine::UILabel* label : world.FindObjectsOfType<engine::UILabel>())
    if (label->finalAlpha() > 0.1f && label->text().starts_with("The fleet is at anchor"))
      return true;
  return false;
}

TEST(ArrivalBanner, TheFleetAtAnchorWithBoatsStillOutSaysWhatStandsBeforeTheDeck) {
  PlaytestOptions options;
  options.level = "THE_FLEET";
  options.seconds = 900;
  options.seed = 5;
  options.enemies = 3;
  options.dataDir = (engine::DataFolder() / "fleet-still-out").string();
  PlaytestSession session(options);
  int ticks = 0;
  int arrivedAt = -1;
  int saidAt = -1;
  int saidFor = 0;
  session.afterTick = [&](engine::World& world) {
    ++ticks;
    if (SaysStillOut(world)) {
      if (saidAt < 0) saidAt = ticks;
      ++saidFor;
    }
    if (arrivedAt >= 0) return;
    for (const game::WaypointAI* ship : world.FindObjectsOfType<game::WaypointAI>())
      if (ship->object().name() == "Ship0" &&
          ship->state == game::WaypointAI::State::ReachedDestination)
        arrivedAt = ticks;
  };
  std::string outcome;
  int stars = 0;
  session.Run([&](const LevelReport& report) {
    outcome = report.outcome;
    stars = report.stars;
  });

  ASSERT_EQ(outcome, "completed");
  EXPECT_EQ(stars, 3);
  ASSERT_GE(arrivedAt, 0) << "the fleet never made the anchorage";
  ASSERT_GE(saidAt, 0) << "nothing said why the deck stayed shut";
  EXPECT_GE(saidAt, arrivedAt);
  EXPECT_LT((saidAt - arrivedAt) / 60.0, 8) << "seconds from her arrival to the word";
  EXPECT_GE(saidFor / 60.0, 3) << "seconds it stood to be read";
}

}  // namespace
}  // namespace playtest
