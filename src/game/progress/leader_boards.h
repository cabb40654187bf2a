#pragma once

// The leaderboard cache: fetches the game service's global and friends tables of "stars_earned",
// keeps them for the high-score screens and stores them on the device as "HighScoreData.dat", so
// that a player without a connection still sees the last tables. One per run, registered in the
// service locator as `ILeaderBoards`; it starts once the game services are signed in.

#include <memory>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/task.h"
#include "game/core/services/i_dependency.h"
#include "game/progress/high_score_data.h"

namespace game {

class IGameDatabase;
class ISocialService;

enum class QLUserScope { Global = 0, FriendsOnly = 1 };

class ILeaderBoards : public IDependency {
 public:
  /// What `Boards` holds.
  enum class ContentState { NotReady = 0, OfflineData = 1, RemoteData = 2 };
  enum class CachedDataStates {
    Idle = 0,
    CheckIfCachedDataExists = 1,
    FetchingCachedData = 2,
    CachedDataReady = 3,
    NoCachedDataAvailable = 4
  };
  enum class RemoteDataStates {
    WaitingForUserAuthenticationToFinish = 0,
    FetchingData = 1,
    WaitingToAttemptAnotherRefresh = 2,
    ProcessingData = 3,
    DataReady = 4,
    NoInternetConnection = 5
  };

  virtual ContentState TablesState() const = 0;
  virtual CachedDataStates CachedDataState() const = 0;
  virtual RemoteDataStates RemoteDataState() const = 0;
  virtual const HighScoreData& Boards() const = 0;
  /// Throws std::out_of_range for a scope that is neither global nor friends.
  virtual int GetLocalUserRank(QLUserScope scope) const = 0;
  /// Raised each time `Boards` is replaced.
  virtual engine::Event<>& OnTablesUpdated() = 0;
  /// Fetches the tables again; a score that the game service accepted calls this, so that the
  /// screens never show a stale rank.
  virtual engine::Task<> RefreshRemoteDataState() = 0;
};
ENUM_NAMES(ILeaderBoards::ContentState, NotReady, OfflineData, RemoteData);
ENUM_NAMES(ILeaderBoards::CachedDataStates, Idle, CheckIfCachedDataExists, FetchingCachedData,
           CachedDataReady, NoCachedDataAvailable);
ENUM_NAMES(ILeaderBoards::RemoteDataStates, WaitingForUserAuthenticationToFinish, FetchingData,
           WaitingToAttemptAnotherRefresh, ProcessingData, DataReady, NoInternetConnection);

class LeaderBoards : public ILeaderBoards {
 public:
  static constexpr const char* kCacheFile = "HighScoreData.dat";

  /// `size` is the number of entries fetched per table.
  explicit LeaderBoards(int size);

  ContentState TablesState() const override { return tablesState_; }
  CachedDataStates CachedDataState() const override { return cachedDataState_; }
  RemoteDataStates RemoteDataState() const override { return remoteDataState_; }
  const HighScoreData& Boards() const override { return *boards_; }
  int GetLocalUserRank(QLUserScope scope) const override;
  engine::Event<>& OnTablesUpdated() override { return onTablesUpdated_; }

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return state_; }

  engine::Task<> RefreshRemoteDataState() override;
  /// Shows the tables stored on the device, or empty tables when there are none.
  engine::Task<> LoadingCachedDataState();
  void SaveData();
  void DisplayingOfflineDataState();
  void DisplayingRemoteDataState();
  void RemoteDataReadyState();

  int size() const { return size_; }

 private:
  engine::Task<> WaitForSignIn();
  bool SignedIn();
  /// The game service answers with the local player's standing; that is the table it keeps.
  engine::Task<HighScoretable> FetchTable(bool global);
  void Show(std::shared_ptr<HighScoreData> tables, ContentState content);

  int size_;
  DependencyState state_ = DependencyState::None;
  ContentState tablesState_ = ContentState::NotReady;
  CachedDataStates cachedDataState_ = CachedDataStates::Idle;
  RemoteDataStates remoteDataState_ = RemoteDataStates::WaitingForUserAuthenticationToFinish;
  // Shared so that a screen that holds the tables across a refresh keeps a whole set.
  std::shared_ptr<HighScoreData> boards_;
  std::shared_ptr<HighScoreData> cachedTables_;
  std::shared_ptr<HighScoreData> remoteTablesScoreData_;
  ISocialService* social_ = nullptr;
  engine::Event<> onTablesUpdated_;
  bool refreshing_ = false;
  bool refreshAgain_ = false;
  bool warnedSignIn_ = false;
};

}  // namespace game
