#include "game/services/analytics/analytics_event_queue.h"

#include <cstdint>
#include <string_view>
#include <system_error>

#include "engine/storage/files.h"
#include "engine/storage/log.h"

namespace game {

AnalyticsEventQueue::AnalyticsEventQueue(std::filesystem::path file, std::size_t capBytes)
    : file_(std::move(file)), capBytes_(capBytes) {}

void AnalyticsEventQueue::Push(const std::string& line) {
  const std::string entry = line + '\n';
  if (entry.size() > capBytes_) return;  // could never be kept
  // The file is read only when the event does not fit behind what it holds.
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(file_, unknown);
  engine::FileError error = engine::FileError::None;
  if (!unknown && size + entry.size() <= capBytes_) {
    error = engine::AppendFile(file_, entry);
  } else {
    engine::ReadResult held = engine::ReadFile(file_);
    std::string_view kept = held.bytes;
    // Drop whole lines from the front until the new one fits.
    while (kept.size() + entry.size() > capBytes_) {
      const std::size_t end = kept.find('\n');
      kept = end == std::string_view::npos ? std::string_view{} : kept.substr(end + 1);
    }
    if (kept.size() == held.bytes.size())
      error = engine::AppendFile(file_, entry);
    else
      error = engine::WriteFileAtomic(file_, std::string(kept) + entry);
  }
  if (error != engine::FileError::None && !failureReported_) {
    failureReported_ = true;
    engine::log::Warning("Analytics: cannot write {}; events are lost", file_.string());
  }
}

std::vector<std::string> AnalyticsEventQueue::Lines() const {
  std::vector<std::string> lines;
  const engine::ReadResult read = engine::ReadFile(file_);
  std::string_view rest = read.bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return lines;
}

void AnalyticsEventQueue::Clear() { engine::DeleteFile(file_); }

}  // namespace game
