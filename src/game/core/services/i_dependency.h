#pragma once

// The contract of a service that needs an asynchronous start-up (the backend, the game services,
// analytics, privacy, the leaderboard cache). The service locator creates such a service but
// never starts it; the start-up sequence awaits `Init` of each, in its own order.

#include <any>

#include "engine/scene/task.h"
#include "game/core/services/dependency_state.h"

namespace game {

class IDependency {
 public:
  virtual ~IDependency() = default;

  virtual bool Initialized() const { return State() == DependencyState::Initialized; }
  /// `initData` is an optional record of the service's own; the result reports success.
  virtual engine::Task<bool> Init(std::any initData) = 0;
  virtual DependencyState State() const = 0;
};

}  // namespace game
