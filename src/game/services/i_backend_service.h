#pragma once

// The cloud backend: signs the player in and keeps the online records.
//
// Only what the game's core calls is declared here so far.

#include <string>

#include "engine/scene/task.h"
#include "game/core/services/i_dependency.h"

namespace game {

class IBackendService : public IDependency {
 public:
  /// Sign-in errors are logged and give false.
  virtual engine::Task<bool> Authenticate(bool anonymous, std::string externalToken) = 0;
};

}  // namespace game
