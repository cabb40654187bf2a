#pragma once

// The cloud backend: signs the player in and keeps the player's cloud save, a store of JSON
// values by key, and the remote configuration that tunes the game without a new build.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/task.h"
#include "game/core/services/i_dependency.h"
#include "game/services/unsupported_operation.h"

namespace game {

class RemoteConfig;

class IBackendService : public IDependency {
 public:
  /// One cloud-save entry: a key and the JSON text of its value.
  using Entry = std::pair<std::string, std::string>;

  /// Sign-in errors are logged and give false; true when the player is signed in after it.
  virtual engine::Task<bool> Authenticate(bool anonymous, std::string externalToken) = 0;
  virtual bool Authenticated() const { ThrowUnsupported("IBackendService", "Authenticated"); }
  // By value: the overrides are coroutines, which must hold their own copy while they wait.
  // NOLINTBEGIN(performance-unnecessary-value-param)
  /// Stores one JSON value under key; false (and a logged error) when it could not be stored.
  virtual engine::Task<bool> UploadData(std::string key, std::string json) {
    ThrowUnsupported("IBackendService", "UploadData");
  }
  /// Stores every entry under its own key, in order; an empty payload is refused.
  virtual engine::Task<bool> UploadData(std::vector<Entry> payload) {
    ThrowUnsupported("IBackendService", "UploadData");
  }
  /// The JSON text stored under key; none when nothing is.
  virtual engine::Task<std::optional<std::string>> Download(std::string key) {
    ThrowUnsupported("IBackendService", "Download");
  }
  // NOLINTEND(performance-unnecessary-value-param)
  /// The signed-in player's name on the cloud services, made up and kept the first time it is
  /// asked for; the game shows it as the player's support id. Throws when nobody is signed in.
  virtual engine::Task<std::string> GetPlayerName() {
    ThrowUnsupported("IBackendService", "GetPlayerName");
  }
  /// The remote configuration, read during `Init`; empty before.
  virtual const RemoteConfig& RemoteConfiguration() const {
    ThrowUnsupported("IBackendService", "RemoteConfiguration");
  }
};

}  // namespace game
