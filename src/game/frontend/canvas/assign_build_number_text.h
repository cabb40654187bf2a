#pragma once

// The build number on a label of the loader's screens, dotted for reading.

#include "game/frontend/options/display_build_number_label.h"

namespace game {

class AssignBuildNumberText : public DisplayBuildNumberLabel {
 public:
  static void Describe(engine::Type<AssignBuildNumberText>& type);
};

}  // namespace game
