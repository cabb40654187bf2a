#pragma once

// `TextLayout` places a label's text: it reads UTF-8 (an invalid byte becomes a replacement
// mark), breaks lines at "\n", wraps at spaces, or anywhere between Chinese and Japanese
// characters, never inside a grapheme (a letter and its marks, a Korean syllable written in
// jamo), and, when asked, shrinks the font until the text fits its box. It measures in UI
// units with unhinted font metrics, so the result does not depend on the window. Each character
// gets a box in the label's space; spaces count as characters, line breaks do not, and runs of
// spaces are kept.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/widgets/font_library.h"

namespace engine {

enum class TextAlignment { Automatic, Left, Center, Right };
ENUM_NAMES(TextAlignment, Automatic, Left, Center, Right);

enum class TextOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
ENUM_NAMES(TextOverflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight);

struct TextLayoutRequest {
  FontStyle style = FontStyle::Regular;
  int fontSize = 24;
  glm::vec2 box{200, 40};  ///< Units; the width wraps, the height limits lines.
  TextOverflow overflow = TextOverflow::ShrinkContent;
  bool wrap = true;
  int maxLines = 0;  ///< 0: as many as fit.
  float spacingX = 0;
  float spacingY = 0;
};

struct PlacedGlyph {
  FontLibrary::Glyph glyph;
  glm::vec2 pen;  ///< On the baseline, units from the top left of the text.
  int line;
};

class TextLayout {
 public:
  /// Lays `text` out; the results below hold until the next call. Reuses its memory.
  void Run(std::string_view text, const TextLayoutRequest& request);

  /// The text as printed: the input with "\n" where lines were wrapped.
  const std::string& processedText() const { return processed_; }
  int finalSize() const { return finalSize_; }
  int lineCount() const { return static_cast<int>(lineWidths_.size()); }
  const std::vector<float>& lineWidths() const { return lineWidths_; }
  /// Width of the widest line and height of all lines, in units.
  glm::vec2 printedSize() const { return printed_; }
  float lineHeight() const { return lineHeight_; }
  float ascender() const { return ascender_; }
  /// Characters in order, without line breaks; their glyphs and boxes match by index.
  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }

  /// Code points of UTF-8 text; each invalid byte gives U+FFFD.
  static void Decode(std::string_view text, std::vector<char32_t>& out);
  static void Encode(char32_t character, std::string& out);
  /// Upper case by Unicode's rules, for headings.
  static std::string UpperCase(std::string_view text);
  static bool BreaksAnywhere(char32_t character);
  /// A full stop, comma, closing bracket or small kana of Chinese or Japanese: no line opens
  /// with it while an earlier break is to be had.
  static bool NeverStartsALine(char32_t character);

 private:
  bool Fits(const TextLayoutRequest& request, int size);
  /// Width of characters [from, to) on one line.
  float Measure(const TextLayoutRequest& request, int size, std::size_t from, std::size_t to) const;
  void FindClusters();
  void Place(const TextLayoutRequest& request, int size);

  std::vector<char32_t> characters_;
  std::vector<bool> continuesCluster_;  // no line may start here: it belongs to the one before
  std::vector<std::size_t> breaks_;     // indices of characters_ that start a wrapped line
  std::string processed_;
  std::vector<PlacedGlyph> glyphs_;
  std::vector<float> lineWidths_;
  glm::vec2 printed_{0};
  float lineHeight_ = 0;
  float ascender_ = 0;
  int finalSize_ = 0;
};

}  // namespace engine
