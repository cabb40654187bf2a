#pragma once

// How the platform services are set up on this machine: an optional `services.yaml` in the data
// folder, read on first use and again when it changes. Nested maps are read by dotted keys
// ("ads.platform"). Without the file every service keeps its default, which opens no connection
// and shows no ad; a damaged file is reported and read as no settings.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace game {

class ServiceSettings {
 public:
  /// The settings of `services.yaml` in the data folder, read again once the file changes.
  static const ServiceSettings& Instance();

  /// Reads the file now; a missing file gives no settings.
  explicit ServiceSettings(const std::filesystem::path& file);

  std::string GetString(std::string_view key, std::string_view fallback) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace game
