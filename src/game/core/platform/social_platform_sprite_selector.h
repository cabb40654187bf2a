#pragma once

// Shows the icon of the device's game-services platform in the sprite on its object.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/config/platform.h"

namespace game {

struct SocialPlatformSpriteDefinition {
  QLSocialPlatform socialPlatform = QLSocialPlatform::None;
  std::string sprite;  ///< Picture name in the sprite's atlas; empty leaves it as it is.

  static void Describe(engine::Type<SocialPlatformSpriteDefinition>& type);
};

class SocialPlatformSpriteSelector : public engine::Component {
 public:
  /// One per platform; with none or several for this one the sprite is left unchanged.
  std::vector<SocialPlatformSpriteDefinition> spriteDefinitions;

  static void Describe(engine::Type<SocialPlatformSpriteSelector>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
