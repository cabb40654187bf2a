#pragma once

// The platform's game services: sign-in, the leaderboard "stars_earned" and achievement progress.

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/task.h"
#include "game/core/services/i_dependency.h"
#include "game/progress/achievement_record.h"
#include "game/progress/achievements/ql_achievement_description.h"
#include "game/progress/high_score_data.h"
#include "game/services/social/authentication_state.h"
#include "game/services/unsupported_operation.h"

namespace game {

class ISocialService : public IDependency {
 public:
  static constexpr const char* kStarsLeaderboard = "stars_earned";

  virtual bool IsAuthenticated() const { ThrowUnsupported("ISocialService", "IsAuthenticated"); }
  virtual game::AuthenticationState AuthenticationState() const {
    ThrowUnsupported("ISocialService", "AuthenticationState");
  }
  /// Raised with `IsAuthenticated` after every change of the sign-in state.
  virtual engine::Event<bool>& OnAuthenticationStateChanged() {
    ThrowUnsupported("ISocialService", "OnAuthenticationStateChanged");
  }
  virtual std::string LocalPlayerId() const { ThrowUnsupported("ISocialService", "LocalPlayerId"); }
  virtual std::string LocalPlayerName() const {
    ThrowUnsupported("ISocialService", "LocalPlayerName");
  }
  /// The platform's authorisation token; none on this platform. Never shown or logged.
  virtual std::string AuthorizationToken() const { return {}; }
  /// Completes when this sign-in has an answer; true when signed in.
  virtual engine::Task<bool> Login() = 0;
  // By value: the overrides are coroutines, which must hold their own copy while they wait.
  // NOLINTBEGIN(performance-unnecessary-value-param)
  virtual engine::Task<bool> ReportScore(std::string internalId, int newScore) {
    ThrowUnsupported("ISocialService", "ReportScore");
  }
  /// Reports to "stars_earned".
  virtual engine::Task<bool> ReportScore(int newScore) {
    ThrowUnsupported("ISocialService", "ReportScore");
  }
  virtual engine::Task<bool> ReportAchievement(std::string achievementID) {
    ThrowUnsupported("ISocialService", "ReportAchievement");
  }
  /// `progress` is a fraction, 0..1.
  virtual engine::Task<bool> ReportAchievement(std::string achievementID, float progress) {
    ThrowUnsupported("ISocialService", "ReportAchievement");
  }
  // NOLINTEND(performance-unnecessary-value-param)
  /// The local player's rank from the last load; -1 before any. Friends' ranks throw.
  virtual int GetLocalUserRankOn(bool global) const {
    ThrowUnsupported("ISocialService", "GetLocalUserRankOn");
  }
  /// The local player's achievements as the game service keeps them.
  virtual engine::Task<std::vector<AchievementRecord>> FetchAchievements() {
    ThrowUnsupported("ISocialService", "FetchAchievements");
  }
  virtual engine::Task<std::vector<QLAchievementDescription>> FetchAchievementDescriptions() {
    ThrowUnsupported("ISocialService", "FetchAchievementDescriptions");
  }
  /// Up to `size` entries of the "stars_earned" leaderboard over the time scope, global or among
  /// friends, best first.
  virtual engine::Task<std::vector<HighScoreEntry>> FetchScores(QLTimeScope timeScope, bool global,
                                                                int size) {
    ThrowUnsupported("ISocialService", "FetchScores");
  }
  virtual int GetLocalUserOnlineScore() const {
    ThrowUnsupported("ISocialService", "GetLocalUserOnlineScore");
  }
  /// The title of the leaderboard shown; none on this platform.
  virtual std::string GetLeaderboardTitle() const { return {}; }
  virtual engine::Task<bool> ShowNativeLeaderboards() {
    ThrowUnsupported("ISocialService", "ShowNativeLeaderboards");
  }
  virtual engine::Task<bool> ShowNativeAchievements() {
    ThrowUnsupported("ISocialService", "ShowNativeAchievements");
  }
};

}  // namespace game
