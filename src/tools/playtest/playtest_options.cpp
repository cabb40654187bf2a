/*
 * Turns the command line into a PlaytestOptions by binding each option straight to its field, so
 * an option left out keeps the default from the struct. Values are checked while parsing, and the
 * session relies on that later. A bad argument and a request for help leave by the same path,
 * through the exit code and message.
 */
#include "tools/playtest/playtest_options.h"

#include <CLI/CLI.hpp>

#include "engine/platform/window.h"

namespace playtest {

PlaytestOptions PlaytestOptions::Parse(const std::vector<std::string>& arguments,
                                       std::optional<int>& exitCode, std::string& message) {
  PlaytestOptions options;
  CLI::App app{
      "The test pilot: plays Kestle Vantorr through its real input and reports each level.",
      "vantorr-playtest"};
  auto* level = app.add_option("--level", options.level, "Play this level id only");
  auto* campaign = app.add_flag("--campaign", options.campaign, "Play level after level");
  // One exact level and a run through many contradict each other, so giving both is a parse error.
  level->excludes(campaign);
  app.add_option("--levels", options.levels, "In a campaign, stop after this many levels")
      ->check(CLI::NonNegativeNumber)
      ->needs(campaign);
  app.add_option("--pilot", options.pilot, "Who flies")
      ->check(CLI::IsMember({"ace", "idle", "monkey", "newcomer", "visitor"}));
  app.add_option("--minutes", options.minutes, "Minutes the visitor's session lasts")
      ->check(CLI::PositiveNumber);
  // The check applies only to a value that is given: the default 0, which means no samples, is
  // reached by leaving the option out.
  app.add_option("--memory-every", options.memoryEvery,
                 "For measuring: sample the process's memory every so many wall seconds and "
                 "print the samples last")
      ->check(CLI::PositiveNumber);
  app.add_option("--hands", options.hands, "What the pilot holds: keys (and the mouse) or a pad")
      ->check(CLI::IsMember({"keys", "pad"}));
  app.add_option("--seed", options.seed, "Seed of the game's random numbers");
  app.add_option("--seconds", options.seconds, "Game seconds a level may take at most")
      ->check(CLI::PositiveNumber);
  app.add_option("--data-dir", options.dataDir, "Folder for saves, settings and the log");
  app.add_option("--quality", options.quality, "Quality level")
      ->check(CLI::IsMember({"min", "max"}));
  app.add_option("--language", options.language, "Language to play in")
      ->check(CLI::IsMember({"English", "German", "Spanish", "French", "Japanese", "Korean",
                             "Portuguese", "Italian"}));
  app.add_option("--shots", options.shotsDir, "Draw off screen and save pictures here");
  app.add_flag("--window", options.window, "Play in a window at real speed");
  app.add_option("--size", options.size, "Window or picture size, as WIDTHxHEIGHT")
      ->check([](const std::string& text) {
        // For a CLI11 check an empty string means the value is accepted, and any other text is the
        // error. The session dereferences the result of ParseSize without testing it, so a
        // malformed size has to be stopped here.
        return engine::WindowOptions::ParseSize(text) ? std::string()
                                                      : "must be WIDTHxHEIGHT, such as 1280x720";
      });
  app.add_option("--enemies", options.enemies,
                 "For measuring: every attack wave sends this many times as many pirates")
      ->check(CLI::Range(1, 100));
  // Accepted without --window too, but the session then makes no probe.
  app.add_flag("--key-probe", options.keyProbe,
               "For measuring, in a window: count the pictures from a key to the helicopter's "
               "changed motion");
  app.add_option("--picture-log", options.pictureLog,
                 "For measuring, in a window: write a line for each picture shown in play into "
                 "this file");

  // CLI11 takes the arguments from the back of the vector, so they go in reversed: {prog, --seed,
  // 7} becomes {7, --seed, prog}, and the pop leaves --seed to be read first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  if (!reversed.empty()) reversed.pop_back();  // the program's own name
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    std::ostringstream out;
    std::ostringstream err;
    // Help arrives here as well, with exit code 0. A caller must look at `exitCode` before using
    // the options, which may be only partly filled.
    exitCode = app.exit(error, out, err);
    message = out.str() + err.str();
  }
  return options;
}

}  // namespace playtest
