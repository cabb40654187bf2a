#pragma once

// The platform's game services: sign-in, achievements and leaderboards.
//
// Only what the game's core calls is declared here so far.

#include "engine/scene/task.h"
#include "game/core/services/i_dependency.h"

namespace game {

class ISocialService : public IDependency {
 public:
  /// Completes when the sign-in has an answer; true when signed in.
  virtual engine::Task<bool> Login() = 0;
};

}  // namespace game
