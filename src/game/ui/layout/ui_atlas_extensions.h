#pragma once

// Questions about a sprite atlas that the interface asks before it names a picture.

#include <string_view>

namespace engine {
class SpriteAtlas;
}

namespace game {

class UIAtlasExtensions {
 public:
  /// Whether the atlas holds a sprite of that name.
  static bool HasSprite(const engine::SpriteAtlas& atlas, std::string_view spriteName);
};

}  // namespace game
