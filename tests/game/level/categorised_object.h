#pragma once

// A level object whose category a test authors, as the world's level objects will carry one.

#include "engine/scene/type.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

class CategorisedObject : public LevelObjectBaseClass {
 public:
  static void Describe(engine::Type<CategorisedObject>& type);
};

}  // namespace game
