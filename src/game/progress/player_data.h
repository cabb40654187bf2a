#pragma once

// The saved player record: identity, the last played, completed, unlocked and checkpoint
// levels, total play time, one level record per catalogue level with its kept result, the
// player's settings as text keys and values, and the achievement progress. The member names,
// their order and their spelling (`achivementIDKeys`) are the save format.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf_record.h"
#include "game/core/data/nrbf_codec.h"
#include "game/progress/achievement_record.h"
#include "game/progress/level_record.h"

namespace game {

class PlayerData {
 public:
  std::string playerID;
  std::string name;
  int lastPlayedLevel = 0;
  int lastCompletedLevel = 0;
  int lastCheckPoint = 0;
  int lastUnlockedLevel = 0;
  float rating = 0;         ///< Kept in the format, never set.
  float totalPlayTime = 0;  ///< Seconds of level play.
  std::vector<LevelRecord> levelRecords;
  std::vector<std::string> settingsKeys;
  /// A value may be absent (a key asked for that has no default), which the save keeps apart
  /// from an empty text.
  std::vector<std::optional<std::string>> settingsValues;
  std::vector<std::string> achivementIDKeys;
  std::vector<AchievementRecord> achivementRecordValues;

  void UpdateSettings(const std::string& key, std::optional<std::string> value);
  /// Creates a missing key with its default first ("L_T_G" "False", "VERSION" the running
  /// version, anything else no value).
  std::optional<std::string> GetSettingForKey(const std::string& key);
  bool HasSettingKey(std::string_view key) const;
  void DeleteSettingsKey(std::string_view key);
  void ClearSettings();
  void LoadDefaulSettings();

  bool HasLevelBeenCompleted(std::string_view levelID) const;
  bool HasLevelBeenCompleted(int levelIndex) const;
  bool HasLevelBeenPlayed(std::string_view levelID) const;

  void UpdateWithAchievement(const std::string& shortID, float progress);
  const AchievementRecord* GetAchievementRecord(std::string_view shortID) const;
  std::vector<AchievementRecord> GetAchievementRecords() const { return achivementRecordValues; }
  void SetAchievementReportedBySocialToTrue(std::string_view shortID);

  /// The mean rating of completed levels; not a number when none is completed.
  float GetAverageLevelRating() const;
  void UpdateTotalPlayTime(float timeToAdd) { totalPlayTime += timeToAdd; }
  void Reset();
  /// Some level record holds a score record that reports errors.
  bool HasErrors() const;
  void FixErrors();
};

template <>
struct NrbfCodec<PlayerData> {
  static engine::nrbf::Value Write(const PlayerData& data);
  static std::optional<PlayerData> Read(const engine::nrbf::Value& root);
};

}  // namespace game
