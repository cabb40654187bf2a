// The player's settings and small records (volumes, controls, best times): whole numbers, floats
// and strings by key, kept on the disk so that they survive the game being killed. Changes are
// gathered during a tick and written once, atomically, at its end, through the write queue, so
// that the tick does not wait for the disk; the file is text that a person can read, one setting
// a line, in key order.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/files.h"

namespace engine {

class StoredSettings {
 public:
  /// The one the game uses: `settings.txt` in the data folder, read on first use. Set the data
  /// folder before that.
  static StoredSettings& Instance();

  /// Settings kept in `file`, which is read now. A damaged file is set aside, reported, and
  /// read as no settings at all.
  explicit StoredSettings(std::filesystem::path file);
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;
  /// Writes what is not on the disk yet.
  ~StoredSettings();

  // A Get of a key stored with another type gives `fallback`, and a warning.
  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float fallback = 0) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the changes now and waits for the disk; true when it holds every setting. For tools
  /// and the end of the game: a tick calls FlushIfChanged instead.
  bool Save();
  /// Called once a tick: queues a write only if something changed since the last one, and costs
  /// nothing otherwise. A failed write is told at a later tick and tried again at every flush
  /// until one succeeds; a full disk is reported once, not every tick.
  void FlushIfChanged();

  /// Replaces the settings with those of a settings file's text, as a load does; false, and no
  /// settings, when the text is damaged. It is written at the next save that has a change.
  bool ReadText(std::string_view text);
  /// The settings file's text for the settings held now.
  std::string Text() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  std::optional<T> Get(std::string_view key) const;
  void Store(std::string_view key, Value value);
  void Load();
  void Write();
  void Landed(std::uint64_t write, FileError error);
  std::string TextLocked() const;

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
  mutable std::set<std::string, std::less<>> mismatchesReported_;
  std::atomic<bool> changed_ = false;  // Since the last attempt to write.
  bool unsaved_ = false;               // The disk holds something else.
  bool failureReported_ = false;       // Since the last write that succeeded.
  std::uint64_t writesQueued_ = 0;
  // Outcomes of writes told after the settings are gone are not theirs to hear.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
