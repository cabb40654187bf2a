#include "engine/widgets/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// The files that the process has mapped, from /proc/self/maps.
std::vector<std::string> MappedFiles() {
  std::vector<std::string> files;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t slash = line.find('/');
    if (slash != std::string::npos) files.push_back(line.substr(slash));
  }
  return files;
}

// Glyphs are read from the font files as they are needed: a file mapped whole would keep every
// page that a glyph ever touched, and the resident size would creep up with each new text.
TEST(FontLibrary, DrawsLatinAndCjkGlyphsReadFromFilesThatItDoesNotMap) {
  const std::filesystem::path latin = FindFontFile("Roboto Condensed:style=Regular");
  const std::filesystem::path cjk = FindFontFile("Noto Sans CJK SC:style=Regular");
  if (latin.empty() || cjk.empty() || latin == cjk) GTEST_SKIP() << "the fonts are not installed";
  FontLibrary& fonts = FontLibrary::Get();

  for (char32_t character : {U'A', U'g', U'語', U'한'}) {
    const FontLibrary::Glyph& glyph = fonts.Find(FontStyle::Regular, character);
    ASSERT_GE(glyph.face, 0) << static_cast<unsigned>(character);
    EXPECT_GT(glyph.advance, 0.2f) << static_cast<unsigned>(character);
    for (int size : {14, 40}) {
      const FontLibrary::Bitmap& bitmap = fonts.Raster(glyph, size);
      EXPECT_GT(bitmap.pixels.width, size / 4) << static_cast<unsigned>(character);
      EXPECT_GT(bitmap.pixels.height, size / 4) << static_cast<unsigned>(character);
    }
  }

  const std::vector<std::string> mapped = MappedFiles();
  for (const std::filesystem::path& file : {latin, cjk})
    EXPECT_EQ(std::count(mapped.begin(), mapped.end(), file.string()), 0) << file << " is mapped";
}

}  // namespace
}  // namespace engine
