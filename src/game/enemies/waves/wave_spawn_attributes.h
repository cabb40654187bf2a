#pragma once

// The sizes of the formations that a mixed wave draws for its spawn sequence.

#include "engine/scene/record.h"

namespace game {

struct WaveSpawnAttributes {
  int unitSpawnInterval = 2;  ///< Not read.
  int minFormationsSize = 1;
  int maxFormationSize = 3;

  static void Describe(engine::Type<WaveSpawnAttributes>& type);
};

}  // namespace game
