#pragma once

// The level machine's play state: time runs while it is current and stops when it is left, for a
// pause or a result. Entering it fades the menu's sounds out; while it lasts, the level's score
// record keeps the play time.

#include "game/level/states/level_state_object.h"

namespace game {

class InGameState : public LevelStateObject {
 public:
  static void Describe(engine::Type<InGameState>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
