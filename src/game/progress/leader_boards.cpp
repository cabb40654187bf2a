#include "game/progress/leader_boards.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/scene/routine.h"
#include "engine/storage/log.h"
#include "game/core/data/i_game_database.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/services/i_social_service.h"

namespace game {

namespace {

const char* StateName(DependencyState state) {
  switch (state) {
    case DependencyState::None:
      return "None";
    case DependencyState::Initializing:
      return "Initializing";
    case DependencyState::Initialized:
      return "Initialized";
  }
  return "Unknown";
}

}  // namespace

LeaderBoards::LeaderBoards(int size)
    : size_(size),
      boards_(std::make_shared<HighScoreData>()),
      cachedTables_(std::make_shared<HighScoreData>()),
      remoteTablesScoreData_(std::make_shared<HighScoreData>()) {}

int LeaderBoards::GetLocalUserRank(QLUserScope scope) const {
  switch (scope) {
    case QLUserScope::FriendsOnly:
      return boards_->friends.localUserRank;
    case QLUserScope::Global:
      return boards_->global.localUserRank;
  }
  throw std::out_of_range("scope");
}

engine::Task<bool> LeaderBoards::Init(std::any /*initData*/) {
  if (state_ != DependencyState::None) {
    engine::log::Error("Can't Initialize Leaderboards twice");
    co_return false;
  }
  engine::log::Info("Init Leaderboards State: {}", StateName(state_));
  state_ = DependencyState::Initializing;
  social_ = DependencyLocator::Get<ISocialService>();
  if (social_ && !SignedIn()) {
    co_await engine::NextFrame();
    if (!SignedIn()) co_await WaitForSignIn();
  }
  co_await RefreshRemoteDataState();
  state_ = DependencyState::Initialized;
  engine::log::Info("Leaderboards State: {}", StateName(state_));
  co_return true;
}

engine::Task<> LeaderBoards::WaitForSignIn() {
  remoteDataState_ = RemoteDataStates::WaitingForUserAuthenticationToFinish;
  engine::log::Info("Leaderboards Waiting for Social");
  // The sign-in may never come: meanwhile the screens show the tables stored on the device.
  if (tablesState_ == ContentState::NotReady) co_await LoadingCachedDataState();
  co_await engine::Until([this] { return SignedIn(); });
}

bool LeaderBoards::SignedIn() {
  try {
    return social_->IsAuthenticated();
  } catch (const std::exception& error) {
    // A service that cannot tell is taken as not signed in; said once, not every frame.
    if (!warnedSignIn_) engine::log::Warning("Leaderboards: no sign-in state: {}", error.what());
    warnedSignIn_ = true;
    return false;
  }
}

engine::Task<> LeaderBoards::RefreshRemoteDataState() {
  // A refresh asked for while one runs is folded into one more pass, so that the last accepted
  // score is always in the tables shown.
  if (refreshing_) {
    refreshAgain_ = true;
    co_return;
  }
  refreshing_ = true;
  do {
    refreshAgain_ = false;
    if (!social_) social_ = DependencyLocator::Get<ISocialService>();
    if (!social_) {
      engine::log::Error("Leaderboards: no game service to fetch the tables from");
      break;
    }
    if (!SignedIn()) co_await WaitForSignIn();
    if (!GameSystems::HasInternet()) {
      // Offline, the last tables stored on the device are the best there is.
      remoteDataState_ = RemoteDataStates::NoInternetConnection;
      if (tablesState_ != ContentState::RemoteData) co_await LoadingCachedDataState();
      break;
    }
    remoteDataState_ = RemoteDataStates::FetchingData;
    HighScoretable global = co_await FetchTable(true);
    HighScoretable friends = co_await FetchTable(false);
    remoteDataState_ = RemoteDataStates::ProcessingData;
    auto remote = std::make_shared<HighScoreData>();
    remote->global = std::move(global);
    remote->friends = std::move(friends);
    remoteTablesScoreData_ = std::move(remote);
    RemoteDataReadyState();
  } while (refreshAgain_);
  refreshing_ = false;
}

engine::Task<HighScoretable> LeaderBoards::FetchTable(bool global) {
  HighScoretable table;
  table.name = global ? "Global" : "Friends";
  try {
    try {
      table.entries = co_await social_->FetchScores(QLTimeScope::AllTime, global, size_);
    } catch (const std::logic_error&) {
      // A game service that lists no tables still knows the local player's own standing on
      // "stars_earned"; a player who never reported a score has no rank and no entry.
      const int rank = social_->GetLocalUserRankOn(true);
      if (rank >= 1 && size_ > 0) {
        table.entries.push_back({social_->LocalPlayerId(), social_->LocalPlayerName(), rank,
                                 social_->GetLocalUserOnlineScore()});
      }
    }
    // Only the global rank is known; the friends rank stays unset.
    if (global) table.localUserRank = social_->GetLocalUserRankOn(true);
  } catch (const std::exception& error) {
    engine::log::Error("Leaderboards: the {} table could not be fetched: {}", table.name,
                       error.what());
  }
  co_return table;
}

engine::Task<> LeaderBoards::LoadingCachedDataState() {
  cachedDataState_ = CachedDataStates::FetchingCachedData;
  try {
    IGameDatabase* database = DependencyLocator::Get<IGameDatabase>();
    bool loaded = false;
    if (database && database->CheckIfHighScoreDataExists()) {
      database->LoadHighScoreData([this, &loaded](HighScoreData& data) {
        cachedTables_ = std::make_shared<HighScoreData>(data);
        cachedDataState_ = CachedDataStates::CachedDataReady;
        loaded = true;
        DisplayingOfflineDataState();
      });
    }
    if (!loaded) {
      // A missing or unreadable file: the screens show empty tables rather than wait for ever.
      cachedDataState_ = CachedDataStates::NoCachedDataAvailable;
      cachedTables_ = std::make_shared<HighScoreData>();
      Show(cachedTables_, ContentState::OfflineData);
    }
  } catch (const std::exception& error) {
    engine::log::Error("Leaderboards: the stored tables could not be read: {}", error.what());
  }
  co_return;
}

void LeaderBoards::SaveData() {
  if (!boards_) return;
  try {
    IGameDatabase* database = DependencyLocator::Get<IGameDatabase>();
    if (!database) {
      engine::log::Error("Leaderboards: no save database to store the tables in");
      return;
    }
    database->SaveHighScoreData(*boards_);
  } catch (const std::exception& error) {
    engine::log::Error("Leaderboards: the tables could not be stored: {}", error.what());
  }
}

void LeaderBoards::DisplayingOfflineDataState() { Show(cachedTables_, ContentState::OfflineData); }

void LeaderBoards::DisplayingRemoteDataState() {
  Show(remoteTablesScoreData_, ContentState::RemoteData);
}

void LeaderBoards::RemoteDataReadyState() {
  // Shown first, even when empty, so that the screens stop waiting; then the tables shown are
  // the ones stored.
  remoteDataState_ = RemoteDataStates::DataReady;
  DisplayingRemoteDataState();
  SaveData();
}

void LeaderBoards::Show(std::shared_ptr<HighScoreData> tables, ContentState content) {
  boards_ = std::move(tables);
  tablesState_ = content;
  onTablesUpdated_.Raise();
}

}  // namespace game
