#pragma once

// A plain level object: pooled by the level, and filed under its category's folder each time it
// is enabled when `parentToCategory` is set, once the level's object tree is ready.

#include "game/world/objects/level_object_base_class.h"

namespace game {

class LevelObject : public LevelObjectBaseClass {
 public:
  static void Describe(engine::Type<LevelObject>& type) {}

 protected:
  void OnEnable() override;
};

}  // namespace game
