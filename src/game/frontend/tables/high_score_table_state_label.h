#pragma once

// Says where the high scores on show come from: "NotReady", "OfflineData" or "RemoteData".

#include "engine/scene/component.h"

namespace game {

class HighScoreTableStateLabel : public engine::Component {
 public:
  static void Describe(engine::Type<HighScoreTableStateLabel>& type);

 protected:
  void Update() override;
};

}  // namespace game
