#pragma once

// Makes the UI root as many units high as the screen has pixels, for a pixel-exact UI.

#include "engine/scene/component.h"

namespace game {

class AutoSizeUIRoot : public engine::Component {
 public:
  static void Describe(engine::Type<AutoSizeUIRoot>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
