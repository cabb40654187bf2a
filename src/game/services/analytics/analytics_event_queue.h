#pragma once

// The analytics events waiting on this device: one JSON line per event, oldest first, in a file
// of the data folder that never grows past its cap. When a new event would pass it, the oldest
// events leave first. The queue never throws: a file that cannot be written loses the event
// and says so once in the log.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class AnalyticsEventQueue {
 public:
  static constexpr std::size_t kDefaultCapBytes = 1024 * 1024;

  explicit AnalyticsEventQueue(std::filesystem::path file, std::size_t capBytes = kDefaultCapBytes);

  /// Adds one line (without its line break).
  void Push(const std::string& line);
  /// The lines held, oldest first.
  std::vector<std::string> Lines() const;
  /// Removes the file and everything in it.
  void Clear();

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::size_t capBytes_;
  bool failureReported_ = false;
};

}  // namespace game
