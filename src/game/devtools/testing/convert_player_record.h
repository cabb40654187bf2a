#pragma once

// Holds a record in the first older layout and its counterpart in the second, for a developer
// who compares the two by hand. It converts nothing itself.

#include "engine/scene/component.h"
#include "game/progress/player_data_v1.h"
#include "game/progress/player_data_v2.h"

namespace game {

class ConvertPlayerRecord : public engine::Component {
 public:
  PlayerDataV1 dataIn;   ///< Filled in code, never authored in a scene.
  PlayerDataV2 dataOut;  ///< Filled in code, never authored in a scene.

  static void Describe(engine::Type<ConvertPlayerRecord>& type);
};

}  // namespace game
