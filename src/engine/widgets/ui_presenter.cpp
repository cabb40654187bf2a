#include "engine/widgets/ui_presenter.h"

#include <algorithm>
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
    UiImage::Region changed;
    const bool partly = cached.version != 0 && image.ChangedSince(cached.version, changed) &&
                        !cached.texture->pixels().empty();
    if (partly) {
      // Only the rectangle is copied and uploaded: a glyph added to the 4 MiB glyph atlas
      // would otherwise cost the game's thread a whole copy and upload of it.
      const int bytes = image.bytesPerPixel();
      const int width = changed.x1 - changed.x0;
      const int height = changed.y1 - changed.y0;
      if (width > 0 && height > 0) {
        region_.resize(static_cast<std::size_t>(width) * height * bytes);
        for (int y = 0; y < height; ++y)
          std::copy_n(
              image.pixels().begin() +
                  ((static_cast<std::ptrdiff_t>(changed.y0) + y) * image.width() + changed.x0) *
                      bytes,
              static_cast<std::ptrdiff_t>(width) * bytes,
              region_.begin() + static_cast<std::ptrdiff_t>(y) * width * bytes);
        cached.texture->SetPixels(changed.x0, changed.y0, width, height, region_);
      }
    } else {
      // An image that changes only in parts (the glyph atlas) keeps its texture's copy, so
      // that its later changes can be set rectangle by rectangle.
      if (cached.version != 0 && image.ChangedSince(cached.version, changed))
        cached.texture->keepPixels = true;
      cached.texture->SetPixels(std::span<const std::uint8_t>(image.pixels()));
    }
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
