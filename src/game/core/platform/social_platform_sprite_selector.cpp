/*
 * Looks up the configured platform's game service on each enable and puts the matching picture
 * into the sprite on the same object. The list of definitions is authored data, and the selector
 * changes nothing unless the match is unambiguous.
 */
#include "game/core/platform/social_platform_sprite_selector.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/widgets/ui_sprite.h"
#include "game/core/config/ql_config.h"

namespace game {

void SocialPlatformSpriteDefinition::Describe(engine::Type<SocialPlatformSpriteDefinition>& type) {
  type.Field("socialPlatform", &SocialPlatformSpriteDefinition::socialPlatform)
      .Field("sprite", &SocialPlatformSpriteDefinition::sprite, "picture name in the atlas");
}
REGISTER_RECORD(SocialPlatformSpriteDefinition);

void SocialPlatformSpriteSelector::Describe(engine::Type<SocialPlatformSpriteSelector>& type) {
  type.Field("spriteDefinitions", &SocialPlatformSpriteSelector::spriteDefinitions,
             "one per game-services platform");
}
REGISTER_COMPONENT(SocialPlatformSpriteSelector, engine::Component);

void SocialPlatformSpriteSelector::OnEnable() {
  const QLSocialPlatform platform = QLConfig::GetSocialPlatform(QLConfig::Platform);
  const auto matches = [platform](const SocialPlatformSpriteDefinition& definition) {
    return definition.socialPlatform == platform;
  };
  // Exactly one match is required, so two entries for the same platform are treated like none.
  // This also guarantees that the search below finds an element, making `found` safe to
  // dereference.
  if (std::count_if(spriteDefinitions.begin(), spriteDefinitions.end(), matches) != 1) return;
  const auto found = std::find_if(spriteDefinitions.begin(), spriteDefinitions.end(), matches);
  engine::UISprite* image = GetComponent<engine::UISprite>();
  // An object without a sprite component, or a definition without a picture name, keeps the
  // present look.
  if (image && !found->sprite.empty()) image->SetSprite(found->sprite);
}

}  // namespace game
