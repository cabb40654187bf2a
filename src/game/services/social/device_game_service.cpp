/*
 * Acts as a game service for a single local player whose best scores and achievement percentages
 * live in a JSON file. Login comes first: until it has set an authenticated state, reports fail
 * and fetches return empty lists. A report loads the record, raises the entry if the new value is
 * higher and awaits Save, which fills held_ at once and queues the write. Load answers from held_
 * while it is filled, so a report made during a write builds on the one before it. The rank and
 * score queries read cachedStars_ instead, which Login, FetchScores and successful star reports
 * refresh.
 */
#include "game/services/social/device_game_service.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/write_queue.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/internet_reachability_verifier.h"

namespace game {

namespace {
constexpr const char* kFile = "game_service.json";
constexpr float kPercent = 100.0f;

// A score or a percentage as stored: a whole number that fits an int. Anything else (a text,
// a fraction, 1e300) makes the record damaged rather than a number out of nothing.
int StoredWholeNumber(const nlohmann::json& value) {
  // Unsigned values are handled first because the library counts them as integers too. Read as
  // signed, 18446744073709551615 would turn into -1 and pass the range test.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) {
    return static_cast<int>(value.get<std::uint64_t>());
  }
  if (value.is_number_integer() && !value.is_number_unsigned() &&
      value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX) {
    return static_cast<int>(value.get<std::int64_t>());
  }
  throw std::runtime_error("not a whole number");
}
}  // namespace

REGISTER_STARTUP_DEPENDENCY(ISocialService, DeviceGameService, kStartupSocialService);

DeviceGameService::DeviceGameService(std::filesystem::path file) : file_(std::move(file)) {}

DeviceGameService::DeviceGameService() : DeviceGameService(engine::DataFolder() / kFile) {}

engine::Task<bool> DeviceGameService::Init(std::any) {
  // There is nothing to wait for. Initialized says nothing about sign-in, which Login does
  // separately.
  state_ = DependencyState::Initializing;
  state_ = DependencyState::Initialized;
  co_return true;
}

bool DeviceGameService::IsAuthenticated() const {
  return authentication_ == game::AuthenticationState::AuthenticatedOnline ||
         authentication_ == game::AuthenticationState::AuthenticatedLocal;
}

void DeviceGameService::SetAuthentication(game::AuthenticationState state) {
  // Set before the event is raised, so a handler that asks for the state sees the new one.
  // Authenticating raises false.
  authentication_ = state;
  onChanged_.Raise(IsAuthenticated());
}

engine::Task<bool> DeviceGameService::Login() {
  SetAuthentication(game::AuthenticationState::Authenticating);
  co_await engine::NextFrame();
  // The answer of this attempt, not the first report that comes.
  const InternetReachabilityVerifier* reachability =
      InternetReachabilityVerifier::Instance.TryGet();
  // A missing verifier counts as online. Both outcomes are authenticated states, so Login succeeds
  // without a connection as well.
  const bool online = !reachability || reachability->verified();
  SetAuthentication(online ? game::AuthenticationState::AuthenticatedOnline
                           : game::AuthenticationState::AuthenticatedLocal);
  // Must follow SetAuthentication, since LocalPlayerName is empty until the player is signed in.
  engine::log::Info("Logged in as user: {}", LocalPlayerName());
  const Record record = Load();
  const auto stars = record.scores.find(kStarsLeaderboard);
  cachedStars_ = stars == record.scores.end() ? std::nullopt : std::optional<int>(stars->second);
  co_return IsAuthenticated();
}

engine::Task<bool> DeviceGameService::ReportScore(int newScore) {
  return ReportScore(kStarsLeaderboard, newScore);
}

engine::Task<bool> DeviceGameService::ReportScore(std::string internalId, int newScore) {
  co_await engine::NextFrame();
  std::optional<std::string> error;
  if (!IsAuthenticated()) {
    error = "the player is not signed in";
  } else {
    Record record = Load();
    // try_emplace leaves an existing entry alone, so best refers to the old score or, for a new
    // board, to newScore. With 12 stored, a report of 9 keeps 12; a first report is stored even if
    // it is negative.
    int& best = record.scores.try_emplace(internalId, newScore).first->second;
    best = std::max(best, newScore);
    // Save takes its own copy of the record, so best must be final by now. The reference stays
    // valid across the wait because record lives in this coroutine.
    error = co_await Save(record);
    // Only after the write succeeded, so a failed report does not change the rank or score shown.
    if (!error && internalId == kStarsLeaderboard) cachedStars_ = best;
  }
  if (error) {
    engine::log::Info("Request to submit score failed with error: {}", *error);
    co_return false;
  }
  engine::log::Info("Request to submit score finished successfully.");
  co_return true;
}

engine::Task<bool> DeviceGameService::ReportAchievement(std::string achievementID) {
  return ReportAchievement(std::move(achievementID), 1.0f);
}

engine::Task<bool> DeviceGameService::ReportAchievement(std::string achievementID, float progress) {
  engine::log::Info("Achivements, ReportAchievement {}, progress {}", achievementID, progress);
  co_await engine::NextFrame();
  // An empty id is refused even before the sign-in test, so it never becomes a key in the file.
  if (achievementID.empty()) {
    engine::log::Error("ReportAchievement failed, no Id");
    co_return false;
  }
  std::optional<std::string> error;
  if (!IsAuthenticated()) {
    error = "the player is not signed in";
  } else {
    Record record = Load();
    // Cut, not rounded: 0.999 is 99 percent. A fraction outside 0..1 (or none at all) would
    // otherwise become a percentage that no int holds.
    const float fraction = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    const int percent = static_cast<int>(std::trunc(fraction * kPercent));
    // Progress never goes down: with 60 stored, a report of 0.25 gives 25 and leaves 60.
    int& highest = record.achievements.try_emplace(achievementID, percent).first->second;
    highest = std::max(highest, percent);
    error = co_await Save(record);
  }
  if (error) {
    engine::log::Info("Request to submit achievement progress failed with error. Error: {}",
                      *error);
    co_return false;
  }
  co_return true;
}

engine::Task<std::vector<AchievementRecord>> DeviceGameService::FetchAchievements() {
  co_await engine::NextFrame();
  std::vector<AchievementRecord> records;
  if (!IsAuthenticated()) co_return records;
  // The loop binds to a member of the temporary Record, which keeps the whole Record alive until
  // the loop ends.
  for (const auto& [id, percent] : Load().achievements) {
    // The clamp matters for values from the file: StoredWholeNumber takes any int, so a stored 250
    // is reported as 1.0.
    const float progress = std::clamp(static_cast<float>(percent) / kPercent, 0.0f, 1.0f);
    records.emplace_back(id, progress, true);
    engine::log::Info("QLAchievementRecord: {} {}", id, progress);
  }
  co_return records;
}

engine::Task<std::vector<QLAchievementDescription>>
DeviceGameService::FetchAchievementDescriptions() {
  co_await engine::NextFrame();
  co_return std::vector<QLAchievementDescription>{};
}

engine::Task<std::vector<HighScoreEntry>> DeviceGameService::FetchScores(QLTimeScope timeScope,
                                                                         bool global, int size) {
  engine::log::Info("FetchScores {} - Global {}", engine::EnumName(timeScope), global);
  co_await engine::NextFrame();
  std::vector<HighScoreEntry> entries;
  if (!IsAuthenticated()) co_return entries;
  const Record record = Load();
  const auto stars = record.scores.find(kStarsLeaderboard);
  // Refreshed on each signed-in fetch, even when size is 0 and no entry is returned, so the rank
  // query agrees with the record just loaded.
  cachedStars_ = stars == record.scores.end() ? std::nullopt : std::optional<int>(stars->second);
  // The device's board holds the local player alone, and only once a star was won: a board of
  // one player at nothing would rank them first for nothing.
  if (cachedStars_ && *cachedStars_ > 0 && size > 0) {
    entries.push_back({kPlayerId, kPlayerName, 1, *cachedStars_});
    engine::log::Info("Converted: {}", entries.back().ToString());
  }
  co_return entries;
}

int DeviceGameService::GetLocalUserRankOn(bool global) const {
  // Asking for a rank among friends is a caller's error and throws; -1 is the answer for no rank,
  // also when the score is 0.
  if (!global) throw std::logic_error("GetLocalUserRankOn not supported for friends");
  // The device's board holds the local player alone, once a star was won.
  return cachedStars_ && *cachedStars_ > 0 ? 1 : -1;
}

// No score and a score of 0 both give 0 here; BestScore tells them apart.
int DeviceGameService::GetLocalUserOnlineScore() const { return cachedStars_.value_or(0); }

engine::Task<bool> DeviceGameService::ShowNativeLeaderboards() { co_return false; }

engine::Task<bool> DeviceGameService::ShowNativeAchievements() { co_return false; }

// Reads the record itself, with no sign-in needed and without touching cachedStars_.
std::optional<int> DeviceGameService::BestScore(const std::string& leaderboardId) const {
  const Record record = Load();
  const auto found = record.scores.find(leaderboardId);
  return found == record.scores.end() ? std::nullopt : std::optional<int>(found->second);
}

std::optional<int> DeviceGameService::AchievementPercent(const std::string& achievementID) const {
  const Record record = Load();
  const auto found = record.achievements.find(achievementID);
  return found == record.achievements.end() ? std::nullopt : std::optional<int>(found->second);
}

DeviceGameService::Record DeviceGameService::Load() const {
  // held_ points to an optional: one star reaches the optional, two the Record in it.
  if (*held_) return **held_;
  Record record;
  // The reports on their way to the file count as in it.
  const engine::ReadResult read = engine::WriteQueue::Instance().Read(file_);
  // A missing file is a new player, not damage. held_ stays empty, so the next Load looks again.
  if (read.error == engine::FileError::Missing) return record;
  // With exceptions off, unreadable text gives a discarded value, which then fails the is_object
  // test below.
  const nlohmann::json json = nlohmann::json::parse(read.bytes, nullptr, false);
  try {
    if (read.error != engine::FileError::None || !json.is_object()) {
      // Thrown to reach the handler below, so that a failed read, a wrong shape and a bad number
      // all end the same way.
      throw std::runtime_error("not an object");
    }
    const nlohmann::json scores = json.value("scores", nlohmann::json::object());
    const nlohmann::json achievements = json.value("achievements", nlohmann::json::object());
    // One bad value gives up the whole record, including entries already read.
    for (const auto& [id, value] : scores.items()) record.scores[id] = StoredWholeNumber(value);
    for (const auto& [id, value] : achievements.items()) {
      record.achievements[id] = StoredWholeNumber(value);
    }
  } catch (const std::exception&) {
    engine::log::Error("GameService: {} is damaged; starting afresh", file_.string());
    engine::SetAside(file_);
    return Record{};
  }
  *held_ = record;
  return record;
}

engine::Task<std::optional<std::string>> DeviceGameService::Save(Record record) const {
  const nlohmann::json json = {{"scores", record.scores}, {"achievements", record.achievements}};
  // Put on the disk behind the game's back; the report ends when it has landed.
  auto landed = std::make_shared<std::optional<engine::FileError>>();
  *held_ = record;
  // The callback holds shared pointers and not this, so it may run after the service is gone.
  engine::WriteQueue::Instance().Replace(file_, json.dump(),
                                         [landed, held = held_](engine::FileError error) {
                                           // Forgets the unsaved record before landed is set,
                                           // because landed is what lets the waiting report go on.
                                           if (error != engine::FileError::None) held->reset();
                                           *landed = error;
                                         });
  // Checks again until the callback has stored a result, either success or an error.
  co_await engine::Until([landed] { return landed->has_value(); });
  if (**landed != engine::FileError::None) co_return "could not write " + file_.string();
  co_return std::nullopt;
}

}  // namespace game
