#pragma once

// Gives the first material of each renderer under its object the sky's cube map once, when
// enabled, and takes it away again when disabled.

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace game {

class ApplyCubeReflectionFromScene : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> cubeMap;

  static void Describe(engine::Type<ApplyCubeReflectionFromScene>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(const std::shared_ptr<engine::Texture>& cube) const;
};

}  // namespace game
