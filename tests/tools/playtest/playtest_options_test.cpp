/*
 * Checks how a command line becomes options or a refusal. The helper puts a program name in front
 * and calls the real parser, which reports through exit: empty means the run goes ahead, zero that
 * it stops without error, as after --help, and non-zero that the arguments are refused.
 */
#include "tools/playtest/playtest_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace playtest {
namespace {

PlaytestOptions Parse(std::vector<std::string> arguments, std::optional<int>& exit) {
  arguments.insert(arguments.begin(), "vantorr-playtest");
  std::string message;
  return PlaytestOptions::Parse(arguments, exit, message);
}

TEST(PlaytestOptions, ReadsEveryOptionOfTheCommandLine) {
  std::optional<int> exit;
  // --window takes no value, so the word after it must be read as the next option.
  const PlaytestOptions options =
      Parse({"--level", "FIRST_WATCH", "--pilot",  "idle",       "--hands",  "pad",       "--seed",
             "42",      "--seconds",   "90.5",     "--data-dir", "here",     "--quality", "min",
             "--shots", "pictures",    "--window", "--language", "Japanese", "--enemies", "10"},
            exit);
  ASSERT_FALSE(exit);
  EXPECT_EQ(options.level, "FIRST_WATCH");
  EXPECT_EQ(options.pilot, "idle");
  EXPECT_EQ(options.hands, "pad");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_DOUBLE_EQ(options.seconds, 90.5);
  EXPECT_EQ(options.dataDir, "here");
  EXPECT_EQ(options.quality, "min");
  EXPECT_EQ(options.shotsDir, "pictures");
  EXPECT_TRUE(options.window);
  EXPECT_EQ(options.language, "Japanese");
  EXPECT_EQ(options.enemies, 10);
  EXPECT_FALSE(options.campaign);
}

TEST(PlaytestOptions, StopsACampaignAfterSoManyLevelsOnlyWhenAsked) {
  std::optional<int> exit;
  EXPECT_EQ(Parse({"--campaign"}, exit).levels, 0);
  EXPECT_EQ(Parse({"--campaign", "--levels", "2", "--pilot", "newcomer"}, exit).levels, 2);
  EXPECT_FALSE(exit);
}

TEST(PlaytestOptions, RefusesWhatCannotBeFlown) {
  // Besides unknown names and zero counts, the list holds options that depend on each other:
  // --level clashes with --campaign, and --levels needs it.
  const std::vector<std::vector<std::string>> refused = {
      {"--pilot", "rookie"}, {"--quality", "ultra"}, {"--language", "Klingon"},
      {"--hands", "touch"},  {"--seconds", "0"},     {"--level", "TUTORIAL", "--campaign"},
      {"--speed", "2"},      {"--enemies", "0"},     {"--levels", "2"},
  };
  for (const std::vector<std::string>& arguments : refused) {
    // Fresh for each case, so an earlier refusal cannot pass for this one.
    std::optional<int> exit;
    Parse(arguments, exit);
    EXPECT_TRUE(exit && *exit != 0) << arguments.front();
  }
  std::optional<int> help;
  Parse({"--help"}, help);
  // An empty optional does not equal 0, so this also proves that exit was set.
  EXPECT_EQ(help, 0);
}

}  // namespace
}  // namespace playtest
