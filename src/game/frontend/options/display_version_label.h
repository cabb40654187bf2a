#pragma once

// The game's version at the foot of the options screen.

#include "engine/scene/component.h"

namespace game {

class DisplayVersionLabel : public engine::Component {
 public:
  static void Describe(engine::Type<DisplayVersionLabel>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
