/*
 * Draws one shared picture as a single white quad over the widget's rectangle.
 */
#include "engine/widgets/ui_texture.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_image.h"

namespace engine {

void UITexture::Describe(Type<UITexture>& type) {
  type.Field("uv", &UITexture::uv, "part of the picture shown, 0..1 from its top left");
}
REGISTER_COMPONENT(UITexture, Widget);

void UITexture::SetTexture(std::shared_ptr<UiImage> image) {
  // The same picture again costs no rebuild; another one marks the quads stale.
  if (image == image_) return;
  image_ = std::move(image);
  MarkChanged();
}

void UITexture::BuildMesh(std::vector<WidgetQuad>& out) {
  if (image_) out.push_back({localRect(), uv, Color::white, image_.get()});
}

}  // namespace engine
