// The ace flies the shipped flight school from a first start, with keys and the mouse and with a
// pad alone, and earns its wings either way: every lesson is flown through input only. It also
// sees the first escort to the harbour, keeping the pirates off the ship, and is given its stars.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "fly_level.h"

namespace playtest {
namespace {

LevelReport Fly(const std::string& level, const std::string& hands, double seconds,
                std::uint64_t seed = 1, const std::string& dataDir = "") {
  return FlyLevel(level, "ace", hands, seconds, seed, dataDir);
}

// The game's services live once per process, so each device has a test (a process) of its own.
void ExpectWings(const std::string& hands) {
  const LevelReport report = Fly("TUTORIAL", hands, 300);
  EXPECT_EQ(report.level, "TUTORIAL");
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_NE(std::find(report.achievements.begin(), report.achievements.end(), "Wings"),
            report.achievements.end());
  EXPECT_EQ(report.errors, 0);
  EXPECT_LT(report.gameSeconds, 240) << "a lesson took far longer than it should";
}

TEST(AcePilot, EarnsItsWingsInTheFlightSchoolWithKeysAndMouse) { ExpectWings("keys"); }

TEST(AcePilot, EarnsItsWingsInTheFlightSchoolWithAPadAlone) { ExpectWings("pad"); }

// The stars are those of the level just won, although the game has moved on by the time the line
// is written.
TEST(AcePilot, KeepsThePiratesOffTheShipAllTheWayToTheHarbourAndEarnsItsStars) {
  const LevelReport report = Fly("FIRST_WATCH", "keys", 600);
  EXPECT_EQ(report.level, "FIRST_WATCH");
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_GT(report.stars, 0);
  EXPECT_EQ(report.errors, 0);
}

// A replay over a saved three-star escort that earns fewer is reported with the stars it earned,
// as its result screen shows them, not with the record's.
TEST(AcePilot, ReportsTheStarsOfTheReplayItFlewRatherThanTheSavedBest) {
  const std::filesystem::path saved =
      std::filesystem::path(__FILE__).parent_path() / "saves" / "first_watch_three_stars";
  const std::filesystem::path data = engine::DataFolder() / "replay-over-three-stars";
  std::filesystem::remove_all(data);
  std::filesystem::copy(saved, data, std::filesystem::copy_options::recursive);
  // With seven times the pirates of every wave, on this seed, the newcomer lets a crew get
  // alongside her and the ship comes home with one star; the ace, who meets each skiff as it
  // comes, keeps all three however many are sent. Any tuning of the level, the lock or the
  // controls may move that, so the test asks only for fewer than the saved three.
  const LevelReport report = FlyLevel("FIRST_WATCH", "newcomer", "keys", 600, 5, data.string(), 7);
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_LT(report.stars, 3) << "the stars of this flight, not the record's best";
}

// Crews set out from coves on both sides of the sound: the ace lets each come to the ship and
// meets it there, rather than chase one to its cove while another gets alongside her.
TEST(AcePilot, KeepsByTheShipSoThatNoCrewGetsAlongsideHer) {
  const LevelReport report = Fly("FIRST_WATCH", "keys", 600, 8);
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_EQ(report.stars, 3) << "the bonus for no crew alongside is the third star";
}

// The stick asks for the same turns as the mouse, so the pad alone keeps the ship too.
TEST(AcePilot, KeepsThePiratesOffTheShipWithAPadAlone) {
  const LevelReport report = Fly("FIRST_WATCH", "pad", 600);
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_EQ(report.errors, 0);
}

// The great bergs across the ice lane stand taller than the height the ace hunts at. On these
// seeds the tug is out beyond them when the ace goes after it: it climbs over the wall rather
// than fly into a berg and lose the helicopter, and sees her to the station with every star.
class AceOnTheIceLane : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(AceOnTheIceLane, ClimbsOverTheGreatBergsAndSeesHerToTheStation) {
  const LevelReport report = Fly("ICE_LANE", "keys", 480, GetParam());
  EXPECT_EQ(report.outcome, "completed");
  EXPECT_EQ(report.stars, 3);
  EXPECT_EQ(report.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AceOnTheIceLane, ::testing::Values(1, 5, 6));

}  // namespace
}  // namespace playtest
