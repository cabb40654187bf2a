/*
 * Keeps the player's progress partly as parallel lists: a settings key and its value share one
 * index, as do an achievement id and its record. Methods find a key by linear search and use its
 * index in the partner list, so both lists must grow, shrink and clear together. Level records are
 * searched by id or taken by position.
 */
#include "game/progress/player_data.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/platform/device.h"
#include "engine/storage/log.h"

namespace game {

namespace {

constexpr std::string_view kLinkedToGameService = "L_T_G";
constexpr std::string_view kSavedWithVersion = "VERSION";

// Gives the index of the first match, or -1 when the key is absent. Cast to size_t, -1 would
// become a huge index, so the sign is tested or the key added first.
template <typename List>
std::ptrdiff_t IndexOf(const List& list, std::string_view key) {
  auto it = std::find(list.begin(), list.end(), key);
  return it == list.end() ? -1 : it - list.begin();
}

}  // namespace

void PlayerData::UpdateSettings(const std::string& key, std::optional<std::string> value) {
  const std::ptrdiff_t index = IndexOf(settingsKeys, key);
  if (index >= 0) {
    settingsValues[static_cast<std::size_t>(index)] = std::move(value);
    return;
  }
  settingsKeys.push_back(key);
  settingsValues.push_back(std::move(value));
}

std::optional<std::string> PlayerData::GetSettingForKey(const std::string& key) {
  // Reading an absent key also adds it, so the method is not const and the lookup below finds an
  // index. L_T_G starts as False, VERSION as the running app's version, and another key as a
  // stored nullopt.
  if (!HasSettingKey(key)) {
    std::optional<std::string> initial;
    if (key == kLinkedToGameService) initial = "False";
    if (key == kSavedWithVersion) initial = std::string(engine::Device::appVersion());
    UpdateSettings(key, initial);
  }
  return settingsValues[static_cast<std::size_t>(IndexOf(settingsKeys, key))];
}

bool PlayerData::HasSettingKey(std::string_view key) const {
  return IndexOf(settingsKeys, key) >= 0;
}

void PlayerData::DeleteSettingsKey(std::string_view key) {
  const std::ptrdiff_t index = IndexOf(settingsKeys, key);
  // An absent key must stop here, because erasing at begin() - 1 is undefined.
  if (index < 0) return;
  settingsKeys.erase(settingsKeys.begin() + index);
  settingsValues.erase(settingsValues.begin() + index);
}

void PlayerData::ClearSettings() {
  settingsKeys.clear();
  settingsValues.clear();
}

void PlayerData::LoadDefaulSettings() {
  ClearSettings();
  // VERSION is not set here; GetSettingForKey adds it when it is first read.
  UpdateSettings(std::string(kLinkedToGameService), "False");
}

bool PlayerData::HasLevelBeenCompleted(std::string_view levelID) const {
  auto it = std::find_if(levelRecords.begin(), levelRecords.end(),
                         [&](const LevelRecord& r) { return r.levelID == levelID; });
  return it != levelRecords.end() && it->hasBeenCompleted;
}

bool PlayerData::HasLevelBeenCompleted(int levelIndex) const {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(levelRecords.size())) return false;
  return levelRecords[static_cast<std::size_t>(levelIndex)].hasBeenCompleted;
}

bool PlayerData::HasLevelBeenPlayed(std::string_view levelID) const {
  auto it = std::find_if(levelRecords.begin(), levelRecords.end(),
                         [&](const LevelRecord& r) { return r.levelID == levelID; });
  return it != levelRecords.end() && it->hasBeenPlayed;
}

void PlayerData::UpdateWithAchievement(const std::string& shortID, float progress) {
  const std::ptrdiff_t index = IndexOf(achivementIDKeys, shortID);
  if (index >= 0) {
    // Only the progress changes, so a record already marked as reported keeps that mark.
    achivementRecordValues[static_cast<std::size_t>(index)].progress = progress;
    return;
  }
  AchievementRecord record(shortID, progress, false);
  achivementIDKeys.push_back(shortID);
  achivementRecordValues.push_back(std::move(record));
}

const AchievementRecord* PlayerData::GetAchievementRecord(std::string_view shortID) const {
  const std::ptrdiff_t index = IndexOf(achivementIDKeys, shortID);
  // The pointer leads into the vector: adding another achievement or calling Reset can leave it
  // dangling.
  return index < 0 ? nullptr : &achivementRecordValues[static_cast<std::size_t>(index)];
}

void PlayerData::SetAchievementReportedBySocialToTrue(std::string_view shortID) {
  engine::log::Info("SetAchievementReportedBySocialToTrue: {}", shortID);
  const std::ptrdiff_t index = IndexOf(achivementIDKeys, shortID);
  if (index >= 0) achivementRecordValues[static_cast<std::size_t>(index)].reportedToItunes = true;
}

float PlayerData::GetAverageLevelRating() const {
  float sum = 0;
  int completed = 0;
  for (const LevelRecord& record : levelRecords) {
    // Levels not completed don't lower the mean: ratings 3 and 2 beside one unfinished level give
    // 2.5.
    if (!record.hasBeenCompleted) continue;
    sum += record.scoreRecord.rating;
    ++completed;
  }
  // With nothing completed the result is NaN, which is unequal even to itself, so callers need
  // isnan to detect it.
  return completed == 0 ? std::numeric_limits<float>::quiet_NaN()
                        : sum / static_cast<float>(completed);
}

void PlayerData::Reset() {
  lastPlayedLevel = 0;
  lastCompletedLevel = 0;
  lastCheckPoint = 0;
  lastUnlockedLevel = 0;
  // Records are reset in place, not removed, because they match the catalogue by position.
  for (LevelRecord& record : levelRecords) record.Reset();
  LoadDefaulSettings();
  achivementIDKeys.clear();
  achivementRecordValues.clear();
}

bool PlayerData::HasErrors() const {
  return std::any_of(levelRecords.begin(), levelRecords.end(),
                     [](const LevelRecord& r) { return r.HasErrors(); });
}

void PlayerData::FixErrors() {
  for (LevelRecord& record : levelRecords) {
    if (record.HasErrors()) record.FixErrors();
  }
}

}  // namespace game
