#pragma once

// The base of the components on the level machine's state objects. A state's entry and exit are
// what its component does when it is enabled and disabled; this base does nothing in either, so
// a state that only marks a place in the machine needs no code.

#include "engine/scene/component.h"

namespace game {

class LevelManager;

class LevelStateObject : public engine::Component {
 public:
  static void Describe(engine::Type<LevelStateObject>& type);

 protected:
  void OnEnable() override {}
  void OnDisable() override {}

  /// The level's manager from the registry, or null outside a level.
  static LevelManager* Manager();
};

}  // namespace game
