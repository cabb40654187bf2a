#pragma once

// Lets an animation fade a picture made by code: the texture widget on the same object takes the
// component's `alpha` every frame, so that a tween or a clip only has to drive this one number.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UITexture;
}

namespace game {

class UITextureAlphaControl : public engine::Component {
 public:
  float alpha = 1;  ///< 0..1, the picture's alpha.

  static void Describe(engine::Type<UITextureAlphaControl>& type);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::UITexture> texture_;
};

}  // namespace game
