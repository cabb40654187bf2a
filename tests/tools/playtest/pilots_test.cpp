// The test pilots fly a small world of their own: one dialog whose button has the key focus,
// and a notice that its click shows. What they do reaches the game only as input.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "tools/playtest/level_report.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

// Both states start inactive and Flow enters Dialog by default, so Accept is the first thing to
// answer. Its click sends ChangeState with Thanks to Flow. With no level in the world, a run ends
// on its time limit.
constexpr const char* kDialogScene = R"(
roots:
  - name: Canvas
    components: [UIRoot: {height: 720}]
    children:
      - name: Flow
        components: [GameObjectStateMachine: {executeDefaultStateOnEnable: true, defaultState: Dialog}]
        children:
          - name: Dialog
            active: false
            children:
              - name: Accept
                components:
                  - UISprite: {atlas: menu, sprite: button, width: 300, height: 80}
                  - UiCollider: {followWidget: true}
                  - UIButton: {onClick: [{target: /Canvas/Flow, operation: ChangeState, argument: Thanks}]}
                  - UIKeyNavigation: {startsSelected: true}
          - name: Thanks
            active: false
)";

// The world is written afresh for each test, which flies it through Fly or opens its own session
// on folder when it needs to watch more than the notice.
class PilotsTest : public ::testing::Test {
 protected:
  PilotsTest() : folder(engine::DataFolder() / "world") {
    std::filesystem::create_directories(folder / "scenes");
    // The scene list names Dialog and the next file supplies it as Dialog.yaml, so the two names
    // must change together. Both streams are temporaries, closed and flushed at the end of their
    // statement, before a session reads them.
    std::ofstream(folder / "scenes" / "build.yaml") << "scenes: [Dialog]\n";
    std::ofstream(folder / "scenes" / "Dialog.yaml") << kDialogScene;
  }

  // Plays the world for `seconds` of game time; the one line it reports, and the tick at which
  // the notice first showed (-1: never).
  LevelReport Fly(const std::string& pilot, std::uint64_t seed, double seconds, long& thanksTick) {
    PlaytestOptions options;
    options.pilot = pilot;
    options.seed = seed;
    options.seconds = seconds;
    options.dataDir = (engine::DataFolder() / ("data-" + pilot + std::to_string(seed))).string();
    PlaytestSession session(options);
    session.UseContentFolder(folder);
    thanksTick = -1;
    session.afterTick = [&](engine::World& world) {
      const engine::SceneObject* thanks = world.Find("Thanks");
      if (thanks && thanksTick < 0) thanksTick = static_cast<long>(world.clock().ticks);
    };
    std::vector<LevelReport> reports;
    // ASSERT_ macros need a void function, so these are EXPECTs, and the return below falls back
    // to an empty report rather than calling front on an empty vector.
    EXPECT_EQ(session.Run([&](const LevelReport& report) { reports.push_back(report); }), 1)
        << "a world without levels ends in a time-out";
    EXPECT_EQ(reports.size(), 1u);
    return reports.empty() ? LevelReport{} : reports.front();
  }

  std::filesystem::path folder;
};

TEST_F(PilotsTest, IdleGetsThroughADialogWithTheKeysAloneAndThenKeepsStill) {
  long thanksTick = -1;
  const LevelReport report = Fly("idle", 1, 3, thanksTick);
  EXPECT_GE(thanksTick, 0) << "the focused button was never clicked";
  EXPECT_LT(thanksTick, 120) << "a dialog takes a pilot in a hurry about a second";
  EXPECT_EQ(report.outcome, "timeout");
  EXPECT_EQ(report.errors, 0);
}

TEST_F(PilotsTest, TheSameSeedAndPilotPlayTheSameGame) {
  long first = -1;
  long second = -1;
  const LevelReport a = Fly("monkey", 7, 4, first);
  const LevelReport b = Fly("monkey", 7, 4, second);
  EXPECT_EQ(a.stateHash, b.stateHash);
  EXPECT_EQ(first, second);
}

TEST_F(PilotsTest, TheMonkeyPullsThePadOutAndTakesTheFocusAwayButGivesItBack) {
  int padsPulled = 0;
  int focusLosses = 0;
  long unfocusedTicks = 0;
  long longestUnfocused = 0;
  bool hadPad = false;
  bool wasFocused = true;
  PlaytestOptions options;
  options.pilot = "monkey";
  options.seed = 11;
  // Pulls and focus losses are rare, so the run is long: at the rate given below about ten pulls
  // are due, and one is enough to pass.
  options.seconds = 600;
  options.dataDir = (engine::DataFolder() / "data-monkey-rare").string();
  PlaytestSession session(options);
  session.UseContentFolder(folder);
  session.afterTick = [&](engine::World& world) {
    const bool hasPad = engine::Input::Get().joystickNames().size() > 1;  // past the keyboard
    // Counts the change from pad to no pad; with hadPad false at the start, a session that begins
    // without one adds nothing.
    if (hadPad && !hasPad) ++padsPulled;
    hadPad = hasPad;
    if (wasFocused && !world.focused()) ++focusLosses;
    wasFocused = world.focused();
    unfocusedTicks = world.focused() ? 0 : unfocusedTicks + 1;
    // Taken on each tick rather than on regaining focus, so a stretch still open when the run ends
    // counts too.
    longestUnfocused = std::max(longestUnfocused, unfocusedTicks);
  };
  std::vector<LevelReport> reports;
  session.Run([&](const LevelReport& report) { reports.push_back(report); });
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].errors, 0);
  EXPECT_GE(padsPulled, 1) << "ten minutes at about one pull a minute";
  EXPECT_GE(focusLosses, 1);
  // Five seconds at 60 ticks are 300, with two ticks to spare.
  EXPECT_LE(longestUnfocused, 302) << "the focus always comes back within five seconds";
}

TEST(LevelReport, PrintsEveryKeyOnOneLineInItsOrder) {
  LevelReport report;
  report.level = "FIRST_WATCH";
  report.outcome = "completed";
  report.stars = 3;
  report.achievements = {"KeepOut"};
  report.gameSeconds = 241.5;
  // Sorted, the middle value is 3.0180001, printed to three decimals as 3.018; the 99th percentile
  // of these five values is the largest, 100.
  report.tickMilliseconds = {1, 2, 3.0180001, 4, 100};
  report.allocationsPerTick = {0, 0, 5};
  report.stateHash = 0xabc;
  // The wall time was never set and prints as 0.0, the hash is padded to sixteen digits, and with
  // no pictures recorded the picture keys are left out.
  EXPECT_EQ(report.ToJson(),
            R"({"level":"FIRST_WATCH","outcome":"completed","stars":3,"achievements":["KeepOut"],)"
            R"("game_seconds":241.5,"wall_seconds":0.0,"tick_ms_median":3.018,"tick_ms_p99":100.0,)"
            R"("allocations_per_tick_median":0,"errors":0,"state_hash":"0000000000000abc"})");
}

// Pictures every 16 ms for 30 s, with a stretch of five seconds at 32 ms from second 12: the
// worst ten seconds are those that hold all of that stretch.
TEST(LevelReport, GivesThePicturesFiguresAndTheirBusiestTenSeconds) {
  LevelReport report;
  double t = 100;
  while (t < 130) {
    report.pictureSeconds.push_back(t);
    t += (t >= 112 && t < 117) ? 0.032 : 0.016;
  }
  report.firstPictureSeconds = 0.21;
  const LevelReport::Busiest busiest = LevelReport::BusiestTenSeconds(report.pictureSeconds);
  // The slow half gives about 156 pictures and the other half about 312, so roughly 46.9 a second.
  EXPECT_NEAR(busiest.picturesPerSecond, (5 / 0.032 + 5 / 0.016) / 10, 0.5);
  // Counted from the first picture, not from t = 100. A ten-second window holds seconds 12 to 17
  // whole only if it starts between 7 and 12.
  EXPECT_GE(busiest.at, 7 - 0.05);
  EXPECT_LE(busiest.at, 12 + 0.05);
  const auto line = nlohmann::json::parse(report.ToJson());
  // The times are running sums of doubles, so an exact 16.0 depends on ToJson rounding.
  EXPECT_EQ(line["picture_ms_median"], 16.0);
  EXPECT_EQ(line["picture_ms_max"], 32.0);
  EXPECT_EQ(line["first_picture_seconds"], 0.21);
  EXPECT_NEAR(line["pictures_per_second"].get<double>(), report.pictureSeconds.size() / 30.0, 0.2);

  EXPECT_EQ(LevelReport::BusiestTenSeconds({}).picturesPerSecond, 0);
  EXPECT_EQ(LevelReport::BusiestTenSeconds({5, 5}).picturesPerSecond, 0) << "no span, no rate";
  EXPECT_EQ(LevelReport::BusiestTenSeconds({0, 30, 30.5}).picturesPerSecond, 0)
      << "ten seconds without a picture";
}

}  // namespace
}  // namespace playtest
