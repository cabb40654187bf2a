/*
 * Turns the player record into text for the backend and back, and sends it together with a
 * summary. Upload goes ahead only with a backend that has a signed-in player. RecordJson and
 * ReadRecordJson mirror each other step by step, so a change to one needs the same change in the
 * other.
 */
#include "game/progress/cloud/player_cloud_save.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/storage/base64.h"
#include "engine/storage/log.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "game/core/services/dependency_locator.h"
#include "game/progress/player_data.h"
#include "game/services/i_backend_service.h"
#include "game/services/i_privacy_service.h"

namespace game {

namespace {

// Consent must be given positively: a missing service, a null one or one that throws all count as
// no.
template <typename Read>
bool Consent(Read read) {
  if (!DependencyLocator::Has<IPrivacyService>()) return false;
  try {
    const IPrivacyService* privacy = DependencyLocator::Get<IPrivacyService>();
    return privacy && read(*privacy);
  } catch (const std::exception&) {
    return false;  // a privacy service that cannot tell has no consent to give
  }
}

}  // namespace

std::string PlayerCloudSave::RecordJson(const PlayerData& record) {
  // The record's bytes are binary, and a JSON string must be valid UTF-8. Base64 makes them plain
  // ASCII, which dump() can write without throwing.
  const std::string bytes = engine::nrbf::WriteNrbf(NrbfCodec<PlayerData>::Write(record));
  return nlohmann::json(engine::Base64Encode(bytes)).dump();
}

std::optional<PlayerData> PlayerCloudSave::ReadRecordJson(const std::string& json) {
  // With exceptions off, malformed text yields a discarded value. That is not a string either, so
  // the one test below rejects both bad JSON and JSON of another type.
  const nlohmann::json text = nlohmann::json::parse(json, nullptr, false);
  if (!text.is_string()) return std::nullopt;
  const std::optional<std::string> bytes = engine::Base64Decode(text.get<std::string>());
  if (!bytes) return std::nullopt;
  const engine::nrbf::ReadResult read = engine::nrbf::ReadNrbf(*bytes);
  if (!read.ok()) return std::nullopt;
  return NrbfCodec<PlayerData>::Read(read.root);
}

// Completed levels with 0.5 and 1.0 beside an uncompleted one give 0.75: the uncompleted level
// adds to neither sum nor count.
float PlayerCloudSave::MeanCompletedQuality(const PlayerData& record) {
  float sum = 0;
  int completed = 0;
  for (const LevelRecord& level : record.levelRecords) {
    if (!level.hasBeenCompleted) continue;
    sum += level.scoreRecord.executionQuality;
    ++completed;
  }
  // Guards against 0/0, which would give NaN, and JSON has no number for that.
  return completed > 0 ? sum / static_cast<float>(completed) : 0.0f;
}

std::vector<PlayerCloudSave::Entry> PlayerCloudSave::Summary(const PlayerData& record,
                                                             const std::string& supportId) {
  // The ordered type keeps the levels in the order of the record; plain json would sort them by
  // key.
  nlohmann::ordered_json completed = nlohmann::ordered_json::object();
  for (const LevelRecord& level : record.levelRecords) {
    if (level.hasBeenCompleted) completed[level.levelID] = level.scoreRecord.executionQuality;
  }
  nlohmann::json achievements = nlohmann::json::array();
  for (const AchievementRecord& achievement : record.achivementRecordValues) {
    achievements.push_back(achievement.shortID);
  }
  const bool ads = Consent([](const IPrivacyService& p) { return p.TargetedAdsConsent(); });
  const bool analytics = Consent([](const IPrivacyService& p) { return p.AnalyticsConsent(); });
  // Each value is its own JSON text, so a string keeps its quotes while a consent is a bare true
  // or false.
  return {
      {"support_id", nlohmann::json(supportId).dump()},
      {"last_played_level", nlohmann::json(record.lastPlayedLevel).dump()},
      {"last_completed_level", nlohmann::json(record.lastCompletedLevel).dump()},
      {"last_unlocked_level", nlohmann::json(record.lastUnlockedLevel).dump()},
      {"total_playtime", nlohmann::json(record.totalPlayTime).dump()},
      {"completed_levels", completed.dump()},
      {"execution_quality", nlohmann::json(MeanCompletedQuality(record)).dump()},
      {"achievements", achievements.dump()},
      {"ad_tracking_consent", nlohmann::json(ads).dump()},
      {"analytics_consent", nlohmann::json(analytics).dump()},
      {"client_version", nlohmann::json(std::string(engine::Device::appVersion())).dump()},
  };
}

void PlayerCloudSave::Upload(const PlayerData& record, const std::string& supportId) {
  if (!DependencyLocator::Has<IBackendService>()) return;
  IBackendService* backend = DependencyLocator::Get<IBackendService>();
  if (!backend) return;
  try {
    // Before sign-in there is no cloud save to write to; the next save after it uploads.
    if (!backend->Authenticated()) return;
    // Neither upload is waited for: a task nobody keeps runs on by itself.
    engine::Task<bool> record_upload = backend->UploadData(kRecordKey, RecordJson(record));
    // The try block also covers building both texts, so a failure there is logged and does not
    // reach the caller.
    engine::Task<bool> summary_upload = backend->UploadData(Summary(record, supportId));
  } catch (const std::exception& error) {
    engine::log::Error("PlayerManager could not upload the player record: {}", error.what());
  }
}

}  // namespace game
