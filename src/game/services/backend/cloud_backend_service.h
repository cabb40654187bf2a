#pragma once

// The cloud backend kept on this device. Anonymous sign-in makes the player "DEFAULT_PLAYER";
// the cloud save of the environment "production" is one JSON object per player in the data
// folder (`cloud/production/<player>.json`), written whole and atomically by every upload, so a
// save survives the game being killed at any moment. Each answer comes in a later tick, as an
// outside service's would, but the file is written inside the call, so nothing is pending at quit.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/backend/remote_config.h"
#include "game/services/i_backend_service.h"

namespace game {

class CloudBackendService : public IBackendService {
 public:
  static constexpr const char* kEnvironment = "production";
  static constexpr const char* kAnonymousPlayer = "DEFAULT_PLAYER";

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return state_; }

  engine::Task<bool> Authenticate(bool anonymous, std::string externalToken) override;
  bool Authenticated() const override { return authenticated_; }
  engine::Task<bool> UploadData(std::string key, std::string json) override;
  engine::Task<bool> UploadData(std::vector<Entry> payload) override;
  engine::Task<std::optional<std::string>> Download(std::string key) override;
  engine::Task<std::string> GetPlayerName() override;
  const RemoteConfig& RemoteConfiguration() const override { return remoteConfig_; }

  /// The file that holds the signed-in player's cloud save.
  std::filesystem::path SaveFile() const;
  /// The file that holds the signed-in player's name.
  std::filesystem::path NameFile() const;

 private:
  void OnSignedIn(const std::string& playerId);
  void OnSignInFailed(const std::string& error);
  /// Merges the entries into the stored object and writes it; the error text, or none.
  /// Told nothing when the save holds the payload, else why not; at once, or when the write
  /// lands.
  using Stored = std::function<void(std::optional<std::string> error)>;
  void Store(const std::vector<Entry>& payload, Stored stored);

  DependencyState state_ = DependencyState::None;
  bool authenticated_ = false;
  std::string playerId_;
  RemoteConfig remoteConfig_;
};

}  // namespace game
