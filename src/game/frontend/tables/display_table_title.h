#pragma once

// Names the high-score table on its label with the title the game service gives its leaderboard.

#include "engine/scene/component.h"

namespace game {

class DisplayTableTitle : public engine::Component {
 public:
  static void Describe(engine::Type<DisplayTableTitle>& type);

 protected:
  void Update() override;
};

}  // namespace game
