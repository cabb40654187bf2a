#pragma once

// Marks where a menu would play a film over the whole screen; the game has none, so it does
// nothing by itself.

#include "engine/scene/component.h"

namespace game {

class PlayFullScreenMovie : public engine::Component {
 public:
  static void Describe(engine::Type<PlayFullScreenMovie>& type);
};

}  // namespace game
