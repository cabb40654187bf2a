// vantorr-playtest: the test pilot. It starts the real game from its first scene, plays it with
// a virtual keyboard, mouse and pad, and prints one line of JSON for each level played.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/storage/log.h"
#include "tools/playtest/level_report.h"
#include "tools/playtest/playtest_options.h"
#include "tools/playtest/playtest_session.h"

int main(int argc, char** argv) {
  std::optional<int> exitCode;
  std::string message;
  const playtest::PlaytestOptions options =
      playtest::PlaytestOptions::Parse({argv, argv + argc}, exitCode, message);
  if (exitCode) {
    std::fputs(message.c_str(), *exitCode == 0 ? stdout : stderr);
    return *exitCode;
  }
  if (!options.window) {
    // Nothing is shown or heard unless asked for.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options.shotsDir.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A window drawn off screen never has the focus, and the pilot's pad is heard all the same.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 0);
  }
  engine::log::SetTerminalLevel(engine::log::Level::Error);
  playtest::PlaytestSession session(options);
  const int status = session.Run(
      [](const playtest::LevelReport& report) { std::cout << report.ToJson() << std::endl; });
  if (!session.memoryLine().empty()) std::cout << session.memoryLine() << std::endl;
  return status;
}
