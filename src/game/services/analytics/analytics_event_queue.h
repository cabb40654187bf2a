#pragma once

// The analytics events waiting on this device: one JSON line per event, oldest first, in a file
// of the data folder that never grows past its cap. An event is appended to the file through the
// write queue, so a tick never waits for the disk. When a new event would pass the cap, the
// oldest events leave first, a quarter of the cap's worth at once, so that the file is rewritten
// once for many events and not for each one. The queue never throws: a file that cannot be
// written loses the event and says so once in the log.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AnalyticsEventQueue {
 public:
  static constexpr std::size_t kDefaultCapBytes = 1024 * 1024;

  explicit AnalyticsEventQueue(std::filesystem::path file, std::size_t capBytes = kDefaultCapBytes);

  /// Adds one line (without its line break).
  void Push(const std::string& line);
  /// The lines held, oldest first (once the events pushed have landed).
  std::vector<std::string> Lines() const;
  /// Removes the file and everything in it.
  void Clear();

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::size_t capBytes_;
  // At most what the file holds once the queued writes have landed; read from the disk once.
  std::optional<std::uintmax_t> heldBytes_;
  // Shared with the outcomes of writes still on their way, which may land after a move.
  std::shared_ptr<bool> failureReported_ = std::make_shared<bool>(false);
};

}  // namespace game
