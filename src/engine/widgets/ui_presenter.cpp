#include "engine/widgets/ui_presenter.h"

#include <span>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/ui_batch.h"
#include "engine/widgets/sprite_atlas.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/ui_root.h"

namespace engine {
namespace {
// Pictures an image may go unused before its texture is let go.
constexpr std::uint64_t kUnusedPictures = 600;
}  // namespace

std::shared_ptr<Texture> UiPresenter::TextureFor(const UiImage& image) {
  Cached& cached = textures_[image.id()];
  cached.lastPicture = picture_;
  if (!cached.texture) {
    cached.texture = std::make_shared<Texture>(
        image.width(), image.height(),
        image.format() == UiImage::Format::Alpha8 ? TextureFormat::R8 : TextureFormat::Rgba8);
    cached.texture->smooth = image.smooth;
    cached.texture->keepPixels = false;  // the image keeps them, and each change comes whole
    cached.resident = image.resident;
  }
  if (cached.version != image.version()) {
    cached.texture->SetPixels(std::span<const std::uint8_t>(image.pixels()));
    cached.version = image.version();
  }
  return cached.texture;
}

void UiPresenter::Present(Renderer& renderer, glm::ivec2 drawableSize) {
  ++picture_;
  UIRoot::SetViewSize(drawableSize);
  UiCanvas::Build(list_);
  UiBatch& batch = renderer.ui();
  // A sprite atlas loaded since the last picture (with a level, say) is uploaded now, not at
  // the first picture that shows one of its sprites.
  if (atlasLoads_ != SpriteAtlas::loads()) {
    atlasLoads_ = SpriteAtlas::loads();
    for (const std::shared_ptr<SpriteAtlas>& atlas : SpriteAtlas::loaded())
      if (atlas->image() && !textures_.contains(atlas->image()->id()))
        batch.Prepare(TextureFor(*atlas->image()));
  }
  const UiImage* lastImage = nullptr;
  std::shared_ptr<Texture> lastTexture;
  for (const UiQuad& quad : list_.quads) {
    if (quad.image != lastImage) {
      lastImage = quad.image;
      lastTexture = quad.image ? TextureFor(*quad.image) : nullptr;
    }
    UiBatch::Quad out;
    out.rect = quad.rect;
    out.uv = quad.uv;
    out.color = quad.color;
    out.texture = lastTexture;
    out.clip = quad.clip;
    out.angle = quad.angle;
    out.pivot = quad.rect.center();
    batch.Add(out);
  }
  std::erase_if(textures_, [&](const auto& entry) {
    return picture_ - entry.second.lastPicture > kUnusedPictures && !entry.second.resident;
  });
}

}  // namespace engine
