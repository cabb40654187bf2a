/*
 * Turns the label's text into placed glyphs, character boxes and quads. The setters only mark the
 * layout dirty; the layout getters and BuildMesh go through EnsureLayout, which lays the text out
 * again if something it depends on has changed. Layout works in UI units and needs no pixel scale,
 * while BuildMesh rasters the glyphs for the pixels they cover on screen. LineOrigin serves both,
 * so boxes and quads agree on where a line starts.
 */
#include "engine/widgets/ui_label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/ui_root.h"

namespace engine {

void UILabel::Describe(Type<UILabel>& type) {
  type.Field("text", &UILabel::text_, "UTF-8; \"\\n\" breaks a line")
      .Field("fontSize", &UILabel::fontSize_, "units")
      .Field("font", &UILabel::font, "Regular or Bold")
      .Field("alignment", &UILabel::alignment, "Automatic follows the pivot")
      .Field("overflow", &UILabel::overflow,
             "ShrinkContent, ClampContent, ResizeFreely or ResizeHeight")
      .Field("wrap", &UILabel::wrap, "wrap lines at the width")
      .Field("maxLines", &UILabel::maxLines, "0: any number")
      .Field("spacingX", &UILabel::spacingX, "units between characters")
      .Field("spacingY", &UILabel::spacingY, "units between lines")
      .Field("effect", &UILabel::effect, "None, Shadow or Outline")
      .Field("effectColor", &UILabel::effectColor)
      .Field("effectDistance", &UILabel::effectDistance, "units")
      .Operation("SetText", &UILabel::SetText)
      .Operation("SetFontSize", &UILabel::SetFontSize);
}
REGISTER_COMPONENT(UILabel, Widget);

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layoutDirty_ = true;
  MarkChanged();
}

void UILabel::SetFontSize(int size) {
  // The size is raised to 1 before the comparison, so passing 0 to a label already at 1 causes no
  // new layout.
  size = std::max(size, 1);
  if (size == fontSize_) return;
  fontSize_ = size;
  layoutDirty_ = true;
  MarkChanged();
}

int UILabel::length() const {
  std::vector<char32_t> characters;
  // Decodes the whole text on each call; counting the string's bytes would count an accented
  // letter more than once.
  TextLayout::Decode(text_, characters);
  return static_cast<int>(characters.size());
}

const std::string& UILabel::processedText() {
  EnsureLayout();
  return layout_.processedText();
}

int UILabel::finalFontSize() {
  EnsureLayout();
  return layout_.finalSize();
}

int UILabel::lineCount() {
  EnsureLayout();
  return layout_.lineCount();
}

glm::vec2 UILabel::printedSize() {
  EnsureLayout();
  return layout_.printedSize();
}

const std::vector<CharacterBox>& UILabel::characterBoxes() {
  EnsureLayout();
  return boxes_;
}

void UILabel::OnEnable() {
  Widget::OnEnable();
  layoutDirty_ = true;
}

void UILabel::EnsureLayout() {
  FontLibrary& fonts = FontLibrary::Get();
  // Width and height are compared here as well as the dirty flag, so a resize leads to a new
  // layout even when no setter of this class ran.
  if (!layoutDirty_ && laidWidth_ == width && laidHeight_ == height &&
      fontVersion_ == fonts.version())
    return;
  TextLayoutRequest request;
  request.style = font;
  request.fontSize = fontSize_;
  request.box = {static_cast<float>(width), static_cast<float>(height)};
  request.overflow = overflow;
  request.wrap = wrap;
  request.maxLines = maxLines;
  request.spacingX = spacingX;
  request.spacingY = spacingY;
  layout_.Run(text_, request);
  ++layouts_;
  const glm::vec2 printed = layout_.printedSize();
  // Rounded up so the box is never smaller than the text: a printed width of 100.2 gives 101.
  if (overflow == TextOverflow::ResizeFreely)
    SetSize(static_cast<int>(std::ceil(printed.x)), static_cast<int>(std::ceil(printed.y)));
  else if (overflow == TextOverflow::ResizeHeight)
    SetSize(width, static_cast<int>(std::ceil(printed.y)));
  layoutDirty_ = false;
  // Recorded after SetSize, so the label's own resizing is not taken for a change on the next
  // call.
  laidWidth_ = width;
  laidHeight_ = height;
  fontVersion_ = fonts.version();

  // The boxes come after any resize because LineOrigin reads the label's rectangle. Their height
  // comes from the font's metrics and not from each glyph's ink, so characters on one line share
  // the same top and bottom.
  const FontLibrary::LineMetrics metrics = fonts.Metrics(font);
  const float size = static_cast<float>(layout_.finalSize());
  boxes_.clear();
  for (const PlacedGlyph& placed : layout_.glyphs()) {
    const glm::vec2 origin = LineOrigin(placed.line);
    const float x = origin.x + placed.pen.x;
    const float baseline = origin.y + placed.pen.y;
    boxes_.push_back({{x, baseline + metrics.descender * size},
                      {x + placed.glyph.advance * size, baseline + metrics.ascender * size}});
  }
}

glm::vec2 UILabel::LineOrigin(int line) const {
  const Rect r = localRect();
  const glm::vec2 pivotAt = pivotOffset();
  TextAlignment align = alignment;
  // The limits themselves count as centred: a pivot x of 0.25 or 0.75 gives Center, 0.2 gives
  // Left.
  if (align == TextAlignment::Automatic)
    align = pivotAt.x < 0.25f   ? TextAlignment::Left
            : pivotAt.x > 0.75f ? TextAlignment::Right
                                : TextAlignment::Center;
  const auto& widths = layout_.lineWidths();
  const float lineWidth = line < static_cast<int>(widths.size()) ? widths[line] : 0.0f;
  float x = r.xMin();
  // Centring is rounded to a whole unit: a 61 unit line in a 100 unit box starts 20 units in, not
  // 19.5.
  if (align == TextAlignment::Center) x += std::round((r.width - lineWidth) * 0.5f);
  if (align == TextAlignment::Right) x += r.width - lineWidth;
  const float printedHeight = layout_.printedSize().y;
  float top = r.yMax();  // the text hangs from the top, the middle or the bottom, by pivot
  // A middle pivot splits the spare height: 30 units of text in a 40 unit box start 5 below the
  // top. A low pivot instead puts the top one printed height above the bottom edge.
  if (pivotAt.y > 0.25f && pivotAt.y < 0.75f)
    top = r.yMax() - std::round((r.height - printedHeight) * 0.5f);
  if (pivotAt.y <= 0.25f) top = r.yMin() + printedHeight;
  return {x, top};
}

// Screen pixels per label unit. The root's own scale is divided out, so only the scaling between
// root and label is applied to pixelsPerUnit: label 1.0 under root 0.5 gives a factor of 2. The
// absolute value keeps a mirrored label's scale positive.
float UILabel::PixelScale() const {
  const UIRoot* owner = root();
  if (!owner) return 1.0f;
  const float rootScale = owner->object().lossyScale().y;
  const float scale = rootScale != 0.0f ? object().lossyScale().y / rootScale : 1.0f;
  return owner->pixelsPerUnit() * std::abs(scale);
}

bool UILabel::MeshStale() const {
  const FontLibrary& fonts = FontLibrary::Get();
  // The quads hold atlas coordinates and bitmaps made for one pixel size, so a new atlas
  // generation or scale outdates them even when the text is the same.
  return layoutDirty_ || fontVersion_ != fonts.version() ||
         atlasGeneration_ != fonts.atlasGeneration() || builtPixelScale_ != PixelScale();
}

void UILabel::BuildMesh(std::vector<WidgetQuad>& out) {
  EnsureLayout();
  FontLibrary& fonts = FontLibrary::Get();
  builtPixelScale_ = PixelScale();
  const int size = layout_.finalSize();
  // Size 25 at scale 1.5 is 37.5, rastered at 38 pixels. Dividing by perUnit, 38 / 25, rather than
  // by the scale itself brings the rounded bitmap back to exactly its size in units.
  const int pixels = std::max(1, static_cast<int>(std::lround(size * builtPixelScale_)));
  const float perUnit = static_cast<float>(pixels) / static_cast<float>(std::max(size, 1));
  const UiImage& atlas = *fonts.atlas();
  // One side length divides both uv axes, so the atlas must be square.
  const float side = static_cast<float>(atlas.width());
  const float lineHeight = layout_.lineHeight();
  const std::size_t first = out.size();
  const std::uint32_t generation = fonts.atlasGeneration();
  for (const PlacedGlyph& placed : layout_.glyphs()) {
    if (overflow == TextOverflow::ClampContent &&
        lineHeight * static_cast<float>(placed.line + 1) > static_cast<float>(height) + 0.5f)
      continue;
    const FontLibrary::Bitmap& bitmap = fonts.Raster(placed.glyph, pixels);
    if (bitmap.pixels.width <= 0) continue;
    const glm::vec2 origin = LineOrigin(placed.line) + placed.pen;
    const float w = bitmap.pixels.width / perUnit;
    const float h = bitmap.pixels.height / perUnit;
    const float left = origin.x + bitmap.left / perUnit;
    const float top = origin.y + bitmap.top / perUnit;
    const Rect uv{bitmap.pixels.x / side, bitmap.pixels.y / side, bitmap.pixels.width / side,
                  bitmap.pixels.height / side};
    // Y grows upwards and Rect starts at its lower edge, hence top - h.
    out.push_back({Rect{left, top - h, w, h}, uv, Color::white, &atlas});
  }
  // A raster that emptied the atlas for room leaves the glyphs before it pointing at nothing.
  if (generation != fonts.atlasGeneration()) {
    // Quads that were in the list before this call stay; only this label's are dropped and built
    // again. The nested call also adds the effect and records the generation, so this one must
    // return.
    out.resize(first);
    BuildMesh(out);
    return;
  }
  atlasGeneration_ = generation;
  if (effect == TextEffect::None) return;
  const std::size_t glyphs = out.size() - first;
  std::vector<glm::vec2> offsets;
  if (effect == TextEffect::Shadow) {
    // Y is negated, so a positive distance drops the shadow down and to the right.
    offsets = {{effectDistance.x, -effectDistance.y}};
  } else {
    // An outline is four shifted copies, which makes five quads per glyph with the text itself.
    offsets = {{-effectDistance.x, 0},
               {effectDistance.x, 0},
               {0, -effectDistance.y},
               {0, effectDistance.y}};
  }
  // The effect goes under the text: the glyph quads move to the end.
  std::vector<WidgetQuad> text(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  out.resize(first);
  for (const glm::vec2 offset : offsets)
    for (std::size_t i = 0; i < glyphs; ++i) {
      WidgetQuad shadow = text[i];
      shadow.rect.x += offset.x;
      shadow.rect.y += offset.y;
      shadow.color = effectColor;
      shadow.tinted = false;
      out.push_back(shadow);
    }
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace engine
