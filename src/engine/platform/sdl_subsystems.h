#pragma once

// `SdlSubsystems` keeps the parts of SDL that a module needs started for as long as it lives. Each
// module (window, input) holds its own; SDL counts them, so the last one out shuts SDL down.
// Programs and tests without a window start the event, controller and sensor parts only.

#include <cstdint>
#include <string>

namespace engine {

class SdlSubsystems {
 public:
  enum Part : std::uint32_t { Events = 1, Video = 2, Controllers = 4, Sensors = 8 };

  explicit SdlSubsystems(std::uint32_t parts);
  ~SdlSubsystems();
  SdlSubsystems(const SdlSubsystems&) = delete;
  SdlSubsystems& operator=(const SdlSubsystems&) = delete;

  /// False when a part could not start; `error()` says why in one sentence.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  std::uint32_t started_ = 0;  // SDL's own flags for what this object started
  bool ok_ = false;
  std::string error_;
};

}  // namespace engine
