#pragma once

// Collects the warnings and errors logged while it exists, so that a test can check that a
// failure was reported, and with which object's path.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/log.h"

class LogWatch {
 public:
  LogWatch() {
    id_ = engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
      if (level >= engine::log::Level::Warning) lines_.emplace_back(message);
    });
  }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  ~LogWatch() { engine::log::RemoveSink(id_); }

  const std::vector<std::string>& lines() const { return lines_; }
  /// Whether one line holds every one of `parts`.
  bool Has(std::initializer_list<std::string_view> parts) const {
    for (const std::string& line : lines_) {
      bool all = true;
      for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

 private:
  engine::log::SinkId id_ = 0;
  std::vector<std::string> lines_;
};
