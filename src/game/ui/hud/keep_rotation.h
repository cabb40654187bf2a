#pragma once

// Keeps a HUD object upright whatever its parent's turn: with the UI carried by the world
// camera it takes the parent's own rotation, otherwise it undoes the parent's.

#include "engine/scene/component.h"

namespace game {

class KeepRotation : public engine::Component {
 public:
  static void Describe(engine::Type<KeepRotation>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
