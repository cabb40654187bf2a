#pragma once

// The game service kept on this device. Sign-in makes the player "DEFAULT_PLAYER", shown as the
// pilot the game is about, "Kestle Vantorr"; the best score of each leaderboard and the highest
// progress of each achievement are kept in `game_service.json` in the data folder, written
// atomically. The leaderboard holds only scores above nothing that were really reported, so a new
// player's board is empty and a player without a star has no rank. There are no native
// screens on the desktop. Each answer comes in a later tick.
//
// The service is the file's one writer, so it keeps the record it last read or wrote and reads
// the file again only when it has none: a report in the middle of play touches no disk on the
// game's thread (reading a file just written can wait for the disk's journal for tens of
// milliseconds on a busy machine).

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/services/i_social_service.h"

namespace game {

class DeviceGameService : public ISocialService {
 public:
  static constexpr const char* kPlayerId = "DEFAULT_PLAYER";
  static constexpr const char* kPlayerName = "Kestle Vantorr";

  explicit DeviceGameService(std::filesystem::path file);
  DeviceGameService();

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return state_; }

  bool IsAuthenticated() const override;
  game::AuthenticationState AuthenticationState() const override { return authentication_; }
  engine::Event<bool>& OnAuthenticationStateChanged() override { return onChanged_; }
  std::string LocalPlayerId() const override { return IsAuthenticated() ? kPlayerId : ""; }
  std::string LocalPlayerName() const override { return IsAuthenticated() ? kPlayerName : ""; }
  engine::Task<bool> Login() override;
  engine::Task<bool> ReportScore(std::string internalId, int newScore) override;
  engine::Task<bool> ReportScore(int newScore) override;
  engine::Task<bool> ReportAchievement(std::string achievementID) override;
  engine::Task<bool> ReportAchievement(std::string achievementID, float progress) override;
  /// The device's own progress; none before sign-in or from a damaged file.
  engine::Task<std::vector<AchievementRecord>> FetchAchievements() override;
  /// The device has no descriptions of its own: the game's translated texts stand.
  engine::Task<std::vector<QLAchievementDescription>> FetchAchievementDescriptions() override;
  /// The local player's entry on "stars_earned", when a score was reported; scope and
  /// friends change nothing.
  engine::Task<std::vector<HighScoreEntry>> FetchScores(QLTimeScope timeScope, bool global,
                                                        int size) override;
  int GetLocalUserRankOn(bool global) const override;
  int GetLocalUserOnlineScore() const override;
  engine::Task<bool> ShowNativeLeaderboards() override;
  engine::Task<bool> ShowNativeAchievements() override;

  /// The best score reported to a leaderboard, if any.
  std::optional<int> BestScore(const std::string& leaderboardId) const;
  /// The highest progress reported for an achievement, in whole percent.
  std::optional<int> AchievementPercent(const std::string& achievementID) const;

 private:
  struct Record {
    std::map<std::string, int> scores;
    std::map<std::string, int> achievements;  // whole percent
  };
  Record Load() const;
  /// Nothing when the record reached the disk, else why not.
  engine::Task<std::optional<std::string>> Save(Record record) const;
  void SetAuthentication(game::AuthenticationState state);

  std::filesystem::path file_;
  DependencyState state_ = DependencyState::None;
  game::AuthenticationState authentication_ = game::AuthenticationState::None;
  engine::Event<bool> onChanged_;
  std::optional<int> cachedStars_;  // the local entry of the last load of "stars_earned"
  // The record as last read from the file or handed to the write queue; none before the first
  // read that found one, and again after a write that failed, so that the disk tells then.
  std::shared_ptr<std::optional<Record>> held_ = std::make_shared<std::optional<Record>>();
};

}  // namespace game
