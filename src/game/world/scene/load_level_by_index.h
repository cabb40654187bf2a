#pragma once

// Loads the scene of a build index in place of the loaded scenes, from a scene event.
//
// | operation (by name) | effect                       |
// |---------------------|------------------------------|
// | LoadLevel           | loads that scene alone       |

#include "engine/scene/component.h"

namespace game {

class LoadLevelByIndex : public engine::Component {
 public:
  void LoadLevel(int index);

  static void Describe(engine::Type<LoadLevelByIndex>& type);
};

}  // namespace game
