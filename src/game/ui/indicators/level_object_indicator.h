#pragma once

// An on-screen indicator that points at a level object, on screen or off.

#include "engine/scene/component.h"

namespace game {

class LevelObjectIndicator : public engine::Component {
 public:
  /// Binds the indicator to the object it points at.
  void Initialize(engine::SceneObject* target);
};

}  // namespace game
