#pragma once

// Makes a 512 x 1 texture of one teal colour when enabled and shows it on the developer overlay,
// stretched to 512 x 512 at (100, 100).

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace game {

class SineLookUpTextureGenerator : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> texture;

  static void Describe(engine::Type<SineLookUpTextureGenerator>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int pass_ = 0;
};

}  // namespace game
