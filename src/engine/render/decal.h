#pragma once

// A picture laid flat on a surface: a scorch mark on a deck, an oil slick, a landing pad's
// markings. It lies in its object's x-z plane, facing up along the object's y axis, a little
// above whatever it sits on, and is drawn blended with the effects, batched by texture.

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/render/world_vertex.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

class Decal : public Component {
 public:
  Asset<Texture> texture;  ///< content/textures/<path>.png; none: a soft round patch.
  Color color = Color::white;
  glm::vec2 size{4, 4};  ///< Units along the object's x and z axes, before its scale.

  static void Describe(Type<Decal>& type);

  void AppendGeometry(std::vector<WorldVertex>& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
