#pragma once

// `FontLibrary` holds the UI's fonts: two reference fonts, regular and bold (Roboto Condensed
// unless replaced), a fallback for Chinese and Japanese (Noto Sans CJK) and the system's sans as
// a last resort, all found through fontconfig. A missing font falls back to the system's sans with
// a warning. Characters that no font has draw as a replacement mark, as do invalid bytes.
//
// Layout measures in font units scaled linearly, so it is the same at every window size; glyphs
// are rasterised at the size they are shown, in pixels, into one shared single-channel atlas, so
// that text is crisp from 640x360 to 4K and all labels draw from one image.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/enum.h"

namespace engine {

class UiImage;

enum class FontStyle { Regular, Bold };
ENUM_NAMES(FontStyle, Regular, Bold);

/// The file of the system's font that best matches a fontconfig pattern such as
/// "Roboto Condensed:style=Regular"; empty when there is none.
std::filesystem::path FindFontFile(const char* pattern);

class FontLibrary {
 public:
  /// What one character is drawn with: a face of the library and a glyph in it.
  struct Glyph {
    int face = -1;  ///< -1: the replacement mark, drawn by the library itself.
    std::uint32_t index = 0;
    float advance = 0;  ///< Per unit of font size.
  };
  /// A glyph's bitmap in the atlas at one pixel size.
  struct Bitmap {
    Rect pixels;     ///< In the atlas, from its top left; empty for blank glyphs.
    float left = 0;  ///< Pixels from the pen to the bitmap's left edge.
    float top = 0;   ///< Pixels from the baseline up to the bitmap's top edge.
  };
  struct LineMetrics {
    float ascender;   ///< Per unit of font size, up from the baseline.
    float descender;  ///< Negative, down from the baseline.
    float height;     ///< From one baseline to the next.
  };

  static FontLibrary& Get();
  ~FontLibrary();

  /// The glyph for a character in a style, falling back through the CJK font and the sans.
  const Glyph& Find(FontStyle style, char32_t character);
  /// Extra advance between two glyphs of one face, per unit of font size.
  float Kerning(const Glyph& left, const Glyph& right);
  LineMetrics Metrics(FontStyle style) const;
  /// The bitmap of a glyph at a size in pixels, rasterised on first use.
  const Bitmap& Raster(const Glyph& glyph, int pixelSize);

  /// Makes a style stand for another font file; every label of that style lays out again. A file
  /// is opened once and kept: the fonts of the languages switched between are few.
  bool Replace(FontStyle style, const std::filesystem::path& file);
  /// Font files open now.
  int openFaces() const;
  /// Changes when fonts are replaced; labels lay out again when it does.
  std::uint32_t version() const { return version_; }
  /// Changes when the atlas was emptied for room; labels rebuild their glyphs when it does.
  std::uint32_t atlasGeneration() const { return atlasGeneration_; }
  const std::shared_ptr<UiImage>& atlas() const { return atlas_; }

 private:
  FontLibrary();
  struct Faces;
  int FaceFor(FontStyle style, char32_t character) const;
  bool Place(int width, int height, Rect& out);
  void ClearAtlas();

  std::unique_ptr<Faces> faces_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;    // style and character
  std::unordered_map<std::uint64_t, Bitmap> bitmaps_;  // face, glyph and pixel size
  std::shared_ptr<UiImage> atlas_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::uint32_t version_ = 1;
  std::uint32_t atlasGeneration_ = 1;
};

}  // namespace engine
