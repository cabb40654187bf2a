#pragma once

// Plays the level again.

#include "engine/scene/component.h"

namespace game {

class ResstartLevel : public engine::Component {
 public:
  void OnClick();
  static void Describe(engine::Type<ResstartLevel>& type);
};

}  // namespace game
