#pragma once

// What one named quality level allows: how much level decoration, effects and interface detail
// stay, and the highest shader level of detail.

#include <string>

namespace game {

struct QualityLevelDefinition {
  std::string name;
  int maxLevelDetail = 0;
  int maxVfxDetail = 0;
  int maxUIDetail = 0;
  int maxShaderLod = 0;
};

}  // namespace game
