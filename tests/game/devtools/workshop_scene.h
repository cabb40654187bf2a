// What the workshop tests share: a workshop scene as it is written in the content folder, and
// the lines that the game logs while a test watches them.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"

namespace game {

/// The text of the workshop scene `name` (a file of `scenes/workshop`); the test fails when it is
/// missing.
inline std::string Workshop(const char* name) {
  const engine::ReadResult read =
      engine::ReadFile(engine::ContentFolder() / "scenes" / "workshop" / name);
  EXPECT_FALSE(read.bytes.empty()) << name << " is missing";
  return read.bytes;
}

/// Every line that the game logs while this lives.
class LogLines {
 public:
  LogLines()
      : sink_(engine::log::AddSink(
            [this](engine::log::Level, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogLines() { engine::log::RemoveSink(sink_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  /// How many lines read exactly `text`.
  int Count(std::string_view text) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }
  /// Whether a line holds `text`.
  bool Has(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }

  std::vector<std::string> lines;

 private:
  engine::log::SinkId sink_;
};

/// A workshop level opened on its own, as a developer opens one: the main scene comes up beside it
/// and takes it for its level, saying that no level of the catalogue has this scene. Keys and the
/// pad reach it as they reach the game.
struct WorkshopLevel {
  explicit WorkshopLevel(const char* name)
      : scene(Workshop(ExpectingNoCatalogueEntry(name))),
        pump(scene.world(), nullptr),
        input(scene.world()) {}
  /// Runs until the game's and the level's systems are up; false when they never come.
  bool Up() {
    return scene.Eventually(30, [] { return GameSystems::isReady && LevelSystems::isReady; });
  }
  /// Runs until the level is in play with the helicopter in it; false when it never is.
  bool InPlay(float seconds = 15) {
    return scene.Eventually(seconds, [] {
      const LevelManager* manager = LevelSystems::LevelManager();
      return manager && manager->levelState == LevelState::Ingame &&
             PlayerScript::CurrentPlayerVehicleObject();
    });
  }

  engine::TestScene scene;
  engine::EventPump pump;
  engine::Input input;

 private:
  static const char* ExpectingNoCatalogueEntry(const char* name) {
    engine::ExpectErrorLog("no level UNKNOWN in the catalogue");
    return name;
  }
};

}  // namespace game
