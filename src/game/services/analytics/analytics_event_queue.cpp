/*
 * Appends events to a capped file through the shared write queue, keeping its own count of the
 * bytes so that the disk is asked for the size only once. Push trims before it appends; Lines
 * waits for the queue, then reads the file back.
 */
#include "game/services/analytics/analytics_event_queue.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/write_queue.h"

namespace game {

AnalyticsEventQueue::AnalyticsEventQueue(std::filesystem::path file, std::size_t capBytes)
    : file_(std::move(file)), capBytes_(capBytes) {}

void AnalyticsEventQueue::Push(const std::string& line) {
  const std::string entry = line + '\n';
  if (entry.size() > capBytes_) return;  // could never be kept
  engine::WriteQueue& writes = engine::WriteQueue::Instance();
  if (!heldBytes_) {
    // The size is only right once earlier writes to this file have landed.
    if (writes.HasQueued(file_)) writes.Wait();  // once, for a file still being written
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file_, unknown);
    // No readable size, as with a missing file, counts as empty.
    heldBytes_ = unknown ? 0 : size;
  }
  std::shared_ptr<bool> reported = failureReported_;
  const auto told = [reported, file = file_](engine::FileError error) {
    if (error == engine::FileError::None || *reported) return;
    *reported = true;
    engine::log::Warning("Analytics: cannot write {}; events are lost", file.string());
  };
  if (*heldBytes_ + entry.size() > capBytes_) {
    // Room for this event and a quarter of the cap's worth after it.
    const std::size_t keep = std::min(capBytes_ - capBytes_ / 4, capBytes_ - entry.size());
    writes.Trim(file_, keep, told);
    heldBytes_ = std::min<std::uintmax_t>(*heldBytes_, keep);
  }
  writes.Append(file_, entry, told);
  *heldBytes_ += entry.size();
}

std::vector<std::string> AnalyticsEventQueue::Lines() const {
  engine::WriteQueue::Instance().Wait();
  std::vector<std::string> lines;
  const engine::ReadResult read = engine::ReadFile(file_);
  std::string_view rest = read.bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    lines.emplace_back(rest.substr(0, end));
    // A last line without a line break is still returned.
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return lines;
}

void AnalyticsEventQueue::Clear() {
  engine::WriteQueue::Instance().Delete(file_);
  heldBytes_ = 0;
}

}  // namespace game
