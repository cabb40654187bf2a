/*
 * Signs a player in and keeps that player's save and name as files in the data folder.
 * Authenticate sets playerId_, which picks the files, and has to succeed before UploadData,
 * Download or GetPlayerName can work. Uploads and downloads both go through ReadSaveFile and
 * ParseSave, and share the text in held_, so a download sees an upload whose write is still under
 * way. Writes go to the write queue, and its callback tells the waiting upload how they ended.
 */
#include "game/services/backend/cloud_backend_service.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/write_queue.h"
#include "game/core/services/dependency_locator.h"

namespace game {

namespace {
constexpr const char* kRemoteConfigFile = "remote_config.json";

// The stored object of a save file; a damaged file is moved aside, so that the player's data is
// kept for a person to look at, and reads as empty.
nlohmann::ordered_json ParseSave(const std::filesystem::path& file, const engine::ReadResult& read,
                                 bool& damaged) {
  // A missing file is a new player's normal state and not damage. Parsing is told not to throw, so
  // broken text fails the object test below, as does valid JSON of another kind, such as "[1]".
  damaged = false;
  if (read.error == engine::FileError::Missing) return nlohmann::ordered_json::object();
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(read.bytes, nullptr, false);
  if (read.error == engine::FileError::None && json.is_object()) return json;
  engine::log::Error("BackendService: the cloud save {} is damaged; starting it afresh",
                     file.string());
  engine::SetAside(file);
  damaged = true;
  return nlohmann::ordered_json::object();
}
}  // namespace

REGISTER_STARTUP_DEPENDENCY(IBackendService, CloudBackendService, kStartupBackendService);

engine::Task<bool> CloudBackendService::Init(std::any) {
  engine::log::Info("BackendService Init");
  if (state_ == DependencyState::Initialized) {
    throw std::logic_error("BackendService already initialized or in Progress");
  }
  state_ = DependencyState::Initializing;
  engine::log::Info("BackendService: environment {}", kEnvironment);
  // Loaded before the state becomes Initialized, so whoever waits for that state finds the values
  // in place.
  remoteConfig_.Load(engine::DataFolder() / kRemoteConfigFile);
  co_await engine::NextFrame();
  state_ = DependencyState::Initialized;
  engine::log::Info("SignUpToAuthenticationEvents");
  co_return true;
}

// An anonymous request ignores the token. The two other ways fail differently: a token signs the
// player out, while an empty one returns false and leaves authenticated_ as it was.
engine::Task<bool> CloudBackendService::Authenticate(bool anonymous, std::string externalToken) {
  engine::log::Info("BackendService Authenticate");
  co_await engine::NextFrame();
  if (anonymous) {
    OnSignedIn(kAnonymousPlayer);
    co_return authenticated_;
  }
  if (!externalToken.empty()) {
    // No platform account exists on this device to exchange the code for.
    OnSignInFailed("sign-in with a platform token is not available");
    co_return authenticated_;
  }
  // Nothing was asked of the service, so an earlier sign-in stands, but this one did not happen.
  engine::log::Error("BackendService: sign-in without a token is not implemented");
  co_return false;
}

void CloudBackendService::OnSignedIn(const std::string& playerId) {
  engine::log::Info("BackendService: PlayerID: {}", playerId);
  playerId_ = playerId;
  authenticated_ = true;
}

void CloudBackendService::OnSignInFailed(const std::string& error) {
  engine::log::Error("BackendService: {}", error);
  authenticated_ = false;
}

// Before the first sign-in playerId_ is empty and the path names no player; the methods that use
// it here check authenticated_ first.
std::filesystem::path CloudBackendService::SaveFile() const {
  return engine::DataFolder() / "cloud" / kEnvironment / (playerId_ + ".json");
}

std::filesystem::path CloudBackendService::NameFile() const {
  return engine::DataFolder() / "cloud" / kEnvironment / (playerId_ + ".name");
}

// An empty name file counts as no name. A new name is eight hexadecimal digits padded with zeros,
// so the number 0x1A2B gives "Pilot-00001A2B". It is returned even when it could not be kept, and
// a later call may then give another.
engine::Task<std::string> CloudBackendService::GetPlayerName() {
  co_await engine::NextFrame();
  if (!authenticated_) throw std::runtime_error("BackendService: the player is not signed in");
  const engine::ReadResult read = engine::WriteQueue::Instance().Read(NameFile());
  if (read.error == engine::FileError::None && !read.bytes.empty()) co_return read.bytes;
  // A player without a name is given one, kept from then on.
  std::string name = fmt::format("Pilot-{:08X}", std::random_device{}());
  const std::filesystem::path file = NameFile();
  // Holds its own copy of the path, as the write may end after this coroutine has finished.
  const auto notKept = [file] {
    engine::log::Error("BackendService: could not keep the player name in {}", file.string());
  };
  if (engine::MakeFolders(file.parent_path()) != engine::FileError::None) {
    notKept();
  } else {
    engine::WriteQueue::Instance().Replace(file, name, [notKept](engine::FileError error) {
      if (error != engine::FileError::None) notKept();
    });
  }
  co_return name;
}

engine::Task<bool> CloudBackendService::UploadData(std::string key, std::string json) {
  return UploadData(std::vector<Entry>{{std::move(key), std::move(json)}});
}

// The payload is taken by value, so the coroutine owns it across its waits.
engine::Task<bool> CloudBackendService::UploadData(std::vector<Entry> payload) {
  if (payload.empty()) {
    engine::log::Error("UploadData, dictionary is null or empty");
    co_await engine::NextFrame();
    co_return false;
  }
  // The save is written behind the game's back; the upload ends when the write has landed.
  auto landed = std::make_shared<std::optional<std::string>>();
  // A flag of its own is needed, since an empty error means both "not finished" and "succeeded".
  // Both values are shared with the callback, so it can still write to them if this coroutine is
  // gone.
  auto done = std::make_shared<bool>(false);
  Store(payload, [landed, done](std::optional<std::string> error) {
    *landed = std::move(error);
    *done = true;
  });
  co_await engine::NextFrame();
  while (!*done) co_await engine::NextFrame();
  if (*landed) engine::log::Error("Failed to save data: {}", **landed);
  co_return !*landed;
}

// Only a file that was found is held; a missing one is looked for again on the next call. The path
// is compared because another player's sign-in changes the file.
engine::ReadResult CloudBackendService::ReadSaveFile(const std::filesystem::path& file) const {
  if (*held_ && (*held_)->file == file) return {engine::FileError::None, (*held_)->text};
  engine::ReadResult read = engine::WriteQueue::Instance().Read(file);
  if (read.error == engine::FileError::None) *held_ = HeldSave{file, read.bytes};
  return read;
}

// All or nothing: every value is parsed before anything is held or written, so one bad entry
// leaves the save as it was. A key already in the save is replaced, other keys stay, and of two
// entries with the same key the later wins.
void CloudBackendService::Store(const std::vector<Entry>& payload, Stored stored) {
  if (!authenticated_) return stored("the player is not signed in");
  const std::filesystem::path file = SaveFile();
  bool damaged = false;
  nlohmann::ordered_json save = ParseSave(file, ReadSaveFile(file), damaged);
  // The damaged text was held when it was read; if it stayed, the next call would find the same
  // damage again in memory.
  if (damaged) held_->reset();
  for (const auto& [key, text] : payload) {
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) return stored("the value of " + key + " is not JSON");
    save[key] = std::move(value);
  }
  if (engine::MakeFolders(file.parent_path()) != engine::FileError::None) {
    return stored("could not write " + file.string());
  }
  // Held before the write lands, so a download or a second upload in the meantime builds on the
  // new text and not on the old file.
  std::string text = save.dump();
  *held_ = HeldSave{file, text};
  // The callback captures the shared pointer and not the service, so it stays valid if the service
  // is destroyed first.
  engine::WriteQueue::Instance().Replace(
      file, std::move(text),
      [file, held = held_, stored = std::move(stored)](engine::FileError error) {
        if (error == engine::FileError::None) {
          stored(std::nullopt);
        } else {
          held->reset();
          stored("could not write " + file.string());
        }
      });
}

// An absent key gives none, while a stored null gives the text "null". The text is written anew in
// compact form, so its spacing may differ from what was uploaded.
engine::Task<std::optional<std::string>> CloudBackendService::Download(std::string key) {
  co_await engine::NextFrame();
  if (!authenticated_) throw std::runtime_error("BackendService: the player is not signed in");
  const std::filesystem::path file = SaveFile();
  bool damaged = false;
  const nlohmann::ordered_json save = ParseSave(file, ReadSaveFile(file), damaged);
  if (damaged) held_->reset();
  const auto found = save.find(key);
  if (found == save.end()) co_return std::nullopt;
  co_return found->dump();
}

}  // namespace game
