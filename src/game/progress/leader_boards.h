#pragma once

// The leaderboard cache: the online tables, kept for the leaderboard screens.
//
// Only what the game's core calls is declared here so far.

#include "game/core/services/i_dependency.h"

namespace game {

class ILeaderBoards : public IDependency {};

class LeaderBoards : public ILeaderBoards {
 public:
  explicit LeaderBoards(int tableSize);
  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override;
};

}  // namespace game
