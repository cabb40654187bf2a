/*
 * Answers whether a sprite name exists by testing the atlas lookup for null.
 */
#include "game/ui/layout/ui_atlas_extensions.h"

#include "engine/widgets/sprite_atlas.h"

namespace game {

bool UIAtlasExtensions::HasSprite(const engine::SpriteAtlas& atlas, std::string_view spriteName) {
  return atlas.Find(spriteName) != nullptr;
}

}  // namespace game
