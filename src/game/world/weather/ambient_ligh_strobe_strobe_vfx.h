#pragma once

// The flash inside the clouds above a lightning strike: a decal switched on for each flash.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AmbientLighStrobeStrobeVFX : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> decalObject;

  void Show();
  void Hide();

  static void Describe(engine::Type<AmbientLighStrobeStrobeVFX>& type);
};

}  // namespace game
