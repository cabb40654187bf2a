#pragma once

// A `UILabel` prints text in one of the two reference fonts: UTF-8, a size in UI units, an
// alignment, line breaks with "\n", word wrap (anywhere in Chinese and Japanese), shrinking to
// fit or growing with the text, and an outline or a shadow. There is no markup. Setting the same
// text or size costs nothing, since many labels are set every tick. The layout is ready as soon
// as the text changes, without a window: the wrapped text, the final size, and a box for each
// character in the label's space.

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/enum.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace engine {

enum class TextEffect { None, Shadow, Outline };
ENUM_NAMES(TextEffect, None, Shadow, Outline);

/// A printed character's box in the label's local space.
struct CharacterBox {
  glm::vec2 bottomLeft;
  glm::vec2 topRight;
  glm::vec2 center() const { return (bottomLeft + topRight) * 0.5f; }
  glm::vec2 size() const { return topRight - bottomLeft; }
};

class UILabel : public Widget {
 public:
  FontStyle font = FontStyle::Regular;
  TextAlignment alignment = TextAlignment::Automatic;
  TextOverflow overflow = TextOverflow::ShrinkContent;
  bool wrap = true;
  int maxLines = 0;
  float spacingX = 0;  ///< Units between characters.
  float spacingY = 0;  ///< Units between lines.
  TextEffect effect = TextEffect::None;
  Color effectColor = Color::black;
  glm::vec2 effectDistance{1, 1};  ///< Units.

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  /// Characters (code points) of the text, line breaks included.
  int length() const;

  // --- the layout, ready at once --------------------------------------------------------------
  const std::string& processedText();
  int finalFontSize();
  int lineCount();
  glm::vec2 printedSize();
  /// One per printed character: spaces count, line breaks do not.
  const std::vector<CharacterBox>& characterBoxes();
  /// How many times the text was laid out.
  int layouts() const { return layouts_; }

  static void Describe(Type<UILabel>& type);

 protected:
  void BuildMesh(std::vector<WidgetQuad>& out) override;
  bool MeshStale() const override;
  void OnEnable() override;

 private:
  void EnsureLayout();
  float PixelScale() const;
  glm::vec2 LineOrigin(int line) const;

  std::string text_;   // authored as "text"
  int fontSize_ = 24;  // authored as "fontSize"
  TextLayout layout_;
  std::vector<CharacterBox> boxes_;
  bool layoutDirty_ = true;
  int laidWidth_ = -1;
  int laidHeight_ = -1;
  std::uint32_t fontVersion_ = 0;
  std::uint32_t atlasGeneration_ = 0;
  float builtPixelScale_ = 0;
  int layouts_ = 0;
};

}  // namespace engine
