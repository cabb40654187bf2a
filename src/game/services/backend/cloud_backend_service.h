#pragma once

// The cloud backend kept on this device. Anonymous sign-in makes the player "DEFAULT_PLAYER";
// the cloud save of the environment "production" is one JSON object per player in the data
// folder (`cloud/production/<player>.json`), written whole and atomically by every upload, so a
// save survives the game being killed at any moment. Each answer comes in a later tick, as an
// outside service's would, but the file is written inside the call, so nothing is pending at quit.
// The service is the save's one writer: it keeps what it last read or wrote and reads the file
// again only when it holds nothing of that player, so an upload in the middle of play touches no
// disk on the game's thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/files.h"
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
  /// The save file as it will be once its writes have landed, from what is held when that is
  /// this file; a read that finds the file is held.
  engine::ReadResult ReadSaveFile(const std::filesystem::path& file) const;

  // What the save file holds, as last read or handed to the write queue; none before the first
  // read, and again after a write that failed, so that the disk tells then.
  struct HeldSave {
    std::filesystem::path file;
    std::string text;
  };

  DependencyState state_ = DependencyState::None;
  bool authenticated_ = false;
  std::string playerId_;
  RemoteConfig remoteConfig_;
  std::shared_ptr<std::optional<HeldSave>> held_ = std::make_shared<std::optional<HeldSave>>();
};

}  // namespace game
