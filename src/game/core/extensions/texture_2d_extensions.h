#pragma once

// Fills a texture with one colour: the backing of a plain panel or a blank picture made in code.

#include "engine/math/color.h"

namespace engine {
class Texture;
}

namespace game {

class Texture2DExtensions {
 public:
  Texture2DExtensions() = delete;

  /// Every pixel becomes `colour`; the renderer takes the change with the next picture. A
  /// one-channel texture takes the colour's alpha.
  static void SetColor(engine::Texture& texture, const engine::Color& colour);
};

}  // namespace game
