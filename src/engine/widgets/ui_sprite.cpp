/*
 * Turns a named atlas picture into textured quads in the widget's local rectangle. `Resolve` loads
 * the atlas on demand and looks the name up; size queries and `BuildMesh` both go through it, so a
 * name that isn't found gives a zero size and no quads. The setters call `MarkChanged` when a
 * value really differs. A simple or filled sprite makes at most one quad, a sliced one up to nine.
 */
#include "engine/widgets/ui_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/widgets/sprite_atlas.h"

namespace engine {

void UISprite::Describe(Type<UISprite>& type) {
  type.Field("atlas", &UISprite::atlas, "folder under content/sprites")
      .Field("sprite", &UISprite::sprite, "picture name")
      .Field("type", &UISprite::type, "Simple, Sliced or Filled")
      .Field("fillDirection", &UISprite::fillDirection)
      .Field("fillAmount", &UISprite::fillAmount, "0..1 shown of a filled sprite")
      .Field("invertFill", &UISprite::invertFill, "fill from the right or top")
      .Field("borderScale", &UISprite::borderScale, "units per border pixel when sliced")
      .Operation("SetSprite", &UISprite::SetSprite)
      .Operation("SetFillAmount", &UISprite::SetFillAmount)
      .Operation("MakePixelPerfect", &UISprite::MakePixelPerfect);
}
REGISTER_COMPONENT(UISprite, Widget);

void UISprite::SetSprite(std::string name) {
  if (name == sprite) return;
  sprite = std::move(name);
  MarkChanged();
}

void UISprite::SetFillAmount(float amount) {
  // NaN has to be replaced before the comparison: it equals nothing, so it would count as a change
  // on each call.
  amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount) return;
  fillAmount = amount;
  MarkChanged();
}

const AtlasSprite* UISprite::Resolve() const {
  if (atlas.empty()) return nullptr;
  // `atlas` is a public field, so its name is compared on each call to notice a direct assignment.
  // A load that gave nothing is tried again next time.
  if (!loaded_ || loadedName_ != atlas) {
    loaded_ = SpriteAtlas::Get(atlas);
    loadedName_ = atlas;
  }
  return loaded_ ? loaded_->Find(sprite) : nullptr;
}

bool UISprite::hasSprite() const { return Resolve() != nullptr; }

glm::ivec2 UISprite::nativeSize() const {
  const AtlasSprite* found = Resolve();
  return found ? found->size() : glm::ivec2(0);
}

void UISprite::MakePixelPerfect() {
  const glm::ivec2 size = nativeSize();
  // A picture that isn't found reports zero, and the widget then keeps its size.
  if (size != glm::ivec2(0)) SetSize(size.x, size.y);
}

void UISprite::BuildMesh(std::vector<WidgetQuad>& out) {
  const AtlasSprite* found = Resolve();
  if (!found) return;
  // `Resolve` returned a sprite, so `loaded_` is set here.
  const UiImage* image = loaded_->image().get();
  const float iw = static_cast<float>(image->width());
  const float ih = static_cast<float>(image->height());
  const Rect& px = found->pixels;
  const Rect rect = localRect();
  // UV rows run from the top of the image, widget y from the bottom.
  auto uvOf = [&](float x0, float y0, float x1, float y1) {  // pixels within the sprite, y down
    // A sprite 32 pixels wide at x 64 in an image 256 wide gets u 0.25 and width 0.125.
    return Rect{(px.x + x0) / iw, (px.y + y0) / ih, (x1 - x0) / iw, (y1 - y0) / ih};
  };
  if (type == SpriteType::Simple) {
    out.push_back({rect, uvOf(0, 0, px.width, px.height), Color::white, image});
    return;
  }
  if (type == SpriteType::Filled) {
    const float f = fillAmount;
    if (f <= 0.0f) return;
    const Rect whole = uvOf(0, 0, px.width, px.height);
    Rect r = rect;
    Rect uv = whole;
    if (fillDirection == FillDirection::Horizontal) {
      // Quad and UV are cut by the same share, so the picture is uncovered rather than squeezed.
      // At 0.25, a bar 200 wide shows 50 units; inverted, they are the last 50, with UVs starting
      // 75% across the picture.
      r.width = rect.width * f;
      uv.width = whole.width * f;
      if (invertFill) {
        r.x = rect.xMax() - r.width;
        uv.x = whole.x + whole.width * (1 - f);
      }
    } else {
      r.height = rect.height * f;
      uv.height = whole.height * f;
      if (invertFill) {
        // Filling from the top needs no UV shift, because `whole.y` is already the picture's top
        // row.
        r.y = rect.yMax() - r.height;
      } else {
        uv.y = whole.y + whole.height * (1 - f);  // the bottom of the picture
      }
    }
    out.push_back({r, uv, Color::white, image});
    return;
  }
  // Sliced: corners keep their size (shrunk together when the widget is smaller than both).
  const glm::vec4 b = glm::vec4(found->border) * borderScale;  // left, bottom, right, top
  // Borders of 20 + 20 in a widget 30 wide scale by 0.75 to 15 each, leaving no middle. The small
  // floor avoids dividing by zero when there are no borders.
  const float sx = std::min(1.0f, rect.width / std::max(b.x + b.z, 1e-3f));
  const float sy = std::min(1.0f, rect.height / std::max(b.y + b.w, 1e-3f));
  const float xs[4] = {rect.xMin(), rect.xMin() + b.x * sx, rect.xMax() - b.z * sx, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + b.y * sy, rect.yMax() - b.w * sy, rect.yMax()};
  const glm::ivec4 pb = found->border;
  const float us[4] = {0, static_cast<float>(pb.x), px.width - pb.z, px.width};
  // `ys` climbs from the bottom while `vs` falls from the picture's height to 0, so equal indices
  // name the same edge. The unscaled border is used here, since `borderScale` changes the size on
  // screen and not the pixels sampled.
  const float vs[4] = {px.height, px.height - pb.y, static_cast<float>(pb.w), 0};  // y down
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect r = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
      // Zero borders give empty cells; a sprite with none at all comes down to the single middle
      // quad.
      if (r.width <= 0 || r.height <= 0) continue;
      // `vs[row + 1]` goes first because it is the cell's upper edge, the smaller value with y
      // down.
      out.push_back(
          {r, uvOf(us[column], vs[row + 1], us[column + 1], vs[row]), Color::white, image});
    }
  }
}

}  // namespace engine
