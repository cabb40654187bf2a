/*
 * Start looks up the texture widget once, and Update writes alpha into its color; without a
 * widget, Update does nothing.
 */
#include "game/ui/widgets/ui_texture_alpha_control.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_texture.h"

namespace game {

void UITextureAlphaControl::Describe(engine::Type<UITextureAlphaControl>& type) {
  type.Field("alpha", &UITextureAlphaControl::alpha, "0..1, given to the picture every frame");
}
REGISTER_COMPONENT(UITextureAlphaControl, engine::Component);

void UITextureAlphaControl::Start() {
  if (auto* texture = object().GetComponent<engine::UITexture>()) texture_ = *texture;
}

void UITextureAlphaControl::Update() {
  engine::UITexture* texture = texture_.TryGet();
  if (!texture) return;
  // The current color is read back each frame, so a tint set elsewhere is kept and alpha alone is
  // replaced.
  engine::Color color = texture->color;
  color.a = alpha;
  texture->SetColor(color);
}

}  // namespace game
