#pragma once

// The game's version on a label of the loader's screens.

#include "engine/scene/component.h"

namespace game {

class AssignVersionText : public engine::Component {
 public:
  static void Describe(engine::Type<AssignVersionText>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
