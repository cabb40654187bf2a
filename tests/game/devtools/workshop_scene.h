// What the workshop tests share: a workshop scene as it is written in the content folder, and
// the lines that the game logs while a test watches them.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"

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

}  // namespace game
