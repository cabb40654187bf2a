/*
 * Answers the leaderboard interface from one public member and constant states, so a reader finds
 * remote data ready without any request.
 */
#pragma once

#include <any>

#include "game/progress/leader_boards.h"

namespace game {

// A leaderboard cache that holds what the test puts in it.
class FixedBoards : public ILeaderBoards {
 public:
  HighScoreData data;
  ContentState TablesState() const override { return ContentState::RemoteData; }
  CachedDataStates CachedDataState() const override { return CachedDataStates::Idle; }
  RemoteDataStates RemoteDataState() const override { return RemoteDataStates::DataReady; }
  const HighScoreData& Boards() const override { return data; }
  // The scope is ignored: whichever is asked for, the rank comes from the global table.
  int GetLocalUserRank(QLUserScope) const override { return data.global.localUserRank; }
  // Nothing in this class raises the event, not even a refresh; a test that changes data raises it
  // through this reference.
  engine::Event<>& OnTablesUpdated() override { return updated_; }
  engine::Task<> RefreshRemoteDataState() override { co_return; }
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }

 private:
  engine::Event<> updated_;
};

}  // namespace game
