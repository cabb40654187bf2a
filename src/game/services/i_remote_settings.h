#pragma once

// The remote configuration of the cloud services, fetched at start-up.
//
// Only what the game's core reads is declared here so far.

#include <string>

namespace game {

class IRemoteSettings {
 public:
  virtual ~IRemoteSettings() = default;
  /// The setting's text; `fallback` when the configuration does not hold the key.
  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
};

}  // namespace game
