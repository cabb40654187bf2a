/*
 * Turns characters into glyphs, and glyphs into coverage bitmaps packed in one shared atlas.
 * Fontconfig names the font files and FreeType opens them through a stream that reads on demand; a
 * face is known from then on by its index in `Faces`. Find picks a face for a style and character
 * and caches the glyph, and Raster draws that glyph at a pixel size and gives it room on a shelf.
 * A full atlas is emptied and its generation raised, which ends the references Raster gave out;
 * Replace does the same to those from Find and raises the version.
 */
#include "engine/widgets/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "engine/storage/log.h"
#include "engine/widgets/ui_image.h"

namespace engine {
namespace {

constexpr int kAtlasSide = 2048;
// Kept clear on each side of a glyph, so two neighbours on a shelf lie two pixels apart.
constexpr int kGlyphPadding = 1;
constexpr char32_t kReplacement = 0xFFFD;
// The replacement mark when no font has one: a hollow box, in units of the font size.
constexpr float kMarkAdvance = 0.6f;
constexpr float kMarkWidth = 0.45f;
constexpr float kMarkHeight = 0.7f;

// Fontconfig answers with its nearest font even when the wanted one is not installed, so a file
// alone does not prove a match: `exact` tells whether the family found is the one asked for. The
// result is empty when the pattern does not parse or nothing matches.
std::string Lookup(const char* pattern, bool& exact, const char* family) {
  exact = false;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!query) return {};
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, query, &result);
  std::string file;
  if (match) {
    FcChar8* path = nullptr;
    FcChar8* found = nullptr;
    // The strings belong to `match`, so they are copied or compared before it is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch)
      exact = std::string(reinterpret_cast<const char*>(found)) == family;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(query);
  return file;
}

// Fonts are read from their files as glyphs are needed, not mapped whole. A mapped font keeps
// every page that a glyph ever touched among the process's pages: the CJK fonts are 19 MiB each,
// and each text first shown in Japanese or Korean touched more of them, so the resident size
// crept up for as long as new texts were shown. Read this way, a font costs the tables that the
// font engine reads once when it opens it (some MiB for a CJK font) and nothing more with the
// texts.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                       unsigned long count) {
  const int file = static_cast<int>(stream->descriptor.value);
  if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: 0 when it is in the file
  unsigned long done = 0;
  while (done < count) {
    // One read may give fewer bytes than asked, hence the loop. Each call names its own offset, so
    // the descriptor's position plays no part.
    const ssize_t got = pread(file, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // The end of the file or an error leaves the count short, which FreeType takes as a failed
    // read.
    if (got <= 0) break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

// FreeType calls this when it is done with the face. It releases the descriptor but not the
// record, which `Faces::streams` owns.
void CloseFont(FT_Stream stream) {
  close(static_cast<int>(stream->descriptor.value));
  stream->descriptor.value = -1;
}

bool OpenFontStream(const std::string& file, FT_StreamRec& stream) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  // An empty file is refused here, and the descriptor closed by hand, as no stream owns it yet.
  if (fstat(descriptor, &status) != 0 || status.st_size <= 0) {
    close(descriptor);
    return false;
  }
  stream = FT_StreamRec{};
  stream.descriptor.value = descriptor;
  stream.size = static_cast<unsigned long>(status.st_size);
  stream.read = ReadFont;
  stream.close = CloseFont;
  return true;
}

}  // namespace

std::filesystem::path FindFontFile(const char* pattern) {
  FcInit();
  bool exact = false;
  std::filesystem::path file = Lookup(pattern, exact, "");
  FcFini();  // as the library does after its own look-ups: fontconfig keeps caches until told
  return file;
}

// Owns the FreeType library and the faces opened with it. Faces are added and not removed before
// the end, so an index stays good for as long as the library lives. The four roles hold such
// indices, -1 for no font, and two roles share one when their look-ups end at the same file.
struct FontLibrary::Faces {
  FT_Library library = nullptr;
  // regular, bold, CJK, sans
  std::vector<FT_Face> faces;
  int regular = -1;
  int bold = -1;
  int cjk = -1;
  int sans = -1;

  // What each face reads its file through; a face holds its stream's address until it is done.
  std::vector<std::unique_ptr<FT_StreamRec>> streams;

  // The face of a file opened before is that one again: a style switched back and forth between
  // two languages' fonts opens each file once, not once a switch.
  std::unordered_map<std::string, int> byFile;

  int Open(const std::string& file) {
    if (auto open = byFile.find(file); open != byFile.end()) return open->second;
    if (file.empty()) return -1;
    auto stream = std::make_unique<FT_StreamRec>();
    if (!OpenFontStream(file, *stream)) return -1;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream.get();
    FT_Face face = nullptr;
    // A face that fails to open has closed its stream.
    if (FT_Open_Face(library, &args, 0, &face) != 0) return -1;
    faces.push_back(face);
    // Moving the pointer leaves the record where it is, so the address the face holds stays good.
    streams.push_back(std::move(stream));
    const int index = static_cast<int>(faces.size()) - 1;
    byFile.emplace(file, index);
    return index;
  }
  // Faces go before the library that made them. The stream records are members, destroyed after
  // this body, so each is still there when its face closes it.
  ~Faces() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary()
    : faces_(std::make_unique<Faces>()),
      atlas_(std::make_shared<UiImage>(kAtlasSide, kAtlasSide, UiImage::Format::Alpha8)) {
  // On failure the four roles stay -1, so Find answers with the mark and Metrics with its fixed
  // values.
  if (FT_Init_FreeType(&faces_->library) != 0) {
    log::Error("fonts: FreeType did not start; text draws as replacement marks");
    return;
  }
  FcInit();
  auto open = [&](const char* pattern, const char* family) {
    bool exact = false;
    const std::string file = Lookup(pattern, exact, family);
    if (!exact) log::Warning("fonts: {} is missing; the system's sans stands in", family);
    return faces_->Open(file);
  };
  faces_->regular = open("Roboto Condensed:style=Regular", "Roboto Condensed");
  faces_->bold = open("Roboto Condensed:style=Bold", "Roboto Condensed");
  faces_->cjk = open("Noto Sans CJK SC:style=Regular", "Noto Sans CJK SC");
  bool exact = false;
  faces_->sans = faces_->Open(Lookup("sans-serif", exact, ""));
}

FontLibrary::~FontLibrary() {
  faces_.reset();
  FcFini();  // fontconfig keeps its caches until told
}

// Glyph index 0 means that a font lacks the character, so the first face with another index wins.
// -1 when none has it.
int FontLibrary::FaceFor(FontStyle style, char32_t character) const {
  const int primary = style == FontStyle::Bold ? faces_->bold : faces_->regular;
  for (int face : {primary, faces_->cjk, faces_->sans})
    if (face >= 0 && FT_Get_Char_Index(faces_->faces[face], character) != 0) return face;
  return -1;
}

const FontLibrary::Glyph& FontLibrary::Find(FontStyle style, char32_t character) {
  // The style sits above the 32 bits of the character. The key is made before the character may be
  // swapped for U+FFFD, so an unknown character is cached under its own code and not searched for
  // again.
  const std::uint64_t key = (static_cast<std::uint64_t>(style) << 32) | character;
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  Glyph glyph;
  int face = FaceFor(style, character);
  if (face < 0) {
    character = kReplacement;
    face = FaceFor(style, character);
  }
  if (face >= 0) {
    FT_Face f = faces_->faces[face];
    glyph.face = face;
    glyph.index = FT_Get_Char_Index(f, character);
    // Unscaled, the advance comes in font units: 1024 in a font of 2048 units per em gives 0.5 of
    // the font size. If the load fails, the advance stays 0.
    if (FT_Load_Glyph(f, glyph.index, FT_LOAD_NO_SCALE) == 0)
      glyph.advance = static_cast<float>(f->glyph->advance.x) / f->units_per_EM;
  } else {
    glyph.advance = kMarkAdvance;
  }
  return glyphs_.emplace(key, glyph).first->second;
}

// Pairs are known only within one font, so glyphs of two faces, or a replacement mark, get no
// kerning.
float FontLibrary::Kerning(const Glyph& left, const Glyph& right) {
  if (left.face < 0 || left.face != right.face) return 0;
  FT_Face f = faces_->faces[left.face];
  if (!FT_HAS_KERNING(f)) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(f, left.index, right.index, FT_KERNING_UNSCALED, &delta) != 0) return 0;
  return static_cast<float>(delta.x) / f->units_per_EM;
}

int FontLibrary::openFaces() const { return static_cast<int>(faces_->faces.size()); }

FontLibrary::LineMetrics FontLibrary::Metrics(FontStyle style) const {
  const int index = style == FontStyle::Bold ? faces_->bold : faces_->regular;
  const int face = index >= 0 ? index : faces_->sans;
  if (face < 0) return {0.8f, -0.2f, 1.2f};
  FT_Face f = faces_->faces[face];
  const float em = static_cast<float>(f->units_per_EM);
  return {f->ascender / em, f->descender / em, f->height / em};
}

// Shelf packing: glyphs go left to right, and a row is as high as its tallest glyph. A 10x12 glyph
// takes 12x14 with its padding; on an empty atlas it lands at (1, 1) and the next one starts at x
// = 12. False when no room is left below.
bool FontLibrary::Place(int width, int height, Rect& out) {
  const int w = width + 2 * kGlyphPadding;
  const int h = height + 2 * kGlyphPadding;
  if (shelfX_ + w > kAtlasSide) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (w > kAtlasSide || shelfY_ + h > kAtlasSide) return false;
  out =
      Rect{static_cast<float>(shelfX_ + kGlyphPadding), static_cast<float>(shelfY_ + kGlyphPadding),
           static_cast<float>(width), static_cast<float>(height)};
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// The bitmaps must go together with the pixels, or cached rectangles would point at whatever is
// drawn there next. References from Raster end here, and the new generation tells their holders.
void FontLibrary::ClearAtlas() {
  std::fill(atlas_->pixels().begin(), atlas_->pixels().end(), 0);
  atlas_->Touch();
  bitmaps_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++atlasGeneration_;
}

const FontLibrary::Bitmap& FontLibrary::Raster(const Glyph& glyph, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  // Face -1 becomes 0 in the key, apart from the real faces. The clamp above keeps the size within
  // its 16 bits.
  const std::uint64_t key = (static_cast<std::uint64_t>(glyph.face + 1) << 48) |
                            (static_cast<std::uint64_t>(pixelSize) << 32) | glyph.index;
  if (auto found = bitmaps_.find(key); found != bitmaps_.end()) return found->second;

  // Coverage rows, top first.
  int width = 0;
  int height = 0;
  float left = 0;
  float top = 0;
  std::vector<std::uint8_t> coverage;
  if (glyph.face >= 0) {
    FT_Face f = faces_->faces[glyph.face];
    // The size is state of the face, shared by all glyphs drawn from it, so it is set before each
    // load.
    FT_Set_Pixel_Sizes(f, 0, pixelSize);
    if (FT_Load_Glyph(f, glyph.index, FT_LOAD_TARGET_LIGHT) == 0 &&
        FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bitmap = f->glyph->bitmap;
      width = static_cast<int>(bitmap.width);
      height = static_cast<int>(bitmap.rows);
      left = static_cast<float>(f->glyph->bitmap_left);
      top = static_cast<float>(f->glyph->bitmap_top);
      coverage.resize(static_cast<std::size_t>(width) * height);
      // Rows in FreeType's bitmap lie `pitch` bytes apart, which may be more than the width; the
      // copy is tight.
      for (int y = 0; y < height; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, width, coverage.begin() + y * width);
    }
  } else {
    const float size = static_cast<float>(pixelSize);
    width = std::max(3, static_cast<int>(std::lround(kMarkWidth * size)));
    height = std::max(4, static_cast<int>(std::lround(kMarkHeight * size)));
    left = std::round((kMarkAdvance - kMarkWidth) * 0.5f * size);
    top = static_cast<float>(height);
    const int line = std::max(1, pixelSize / 12);
    coverage.assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (x < line || y < line || x >= width - line || y >= height - line)
          coverage[y * width + x] = 255;
  }

  Rect placed;
  // A full atlas is emptied whole and the glyph placed again at its start. Blank glyphs, such as a
  // space, take no room.
  if (width > 0 && height > 0 && !Place(width, height, placed)) {
    ClearAtlas();
    Place(width, height, placed);
  }
  if (width > 0 && height > 0) {
    std::vector<std::uint8_t>& pixels = atlas_->pixels();
    for (int y = 0; y < height; ++y)
      std::copy_n(coverage.begin() + y * width, width,
                  pixels.begin() + (static_cast<std::size_t>(placed.y) + y) * kAtlasSide +
                      static_cast<std::size_t>(placed.x));
    atlas_->Touch(static_cast<int>(placed.x), static_cast<int>(placed.y), width, height);
  }
  // Blank glyphs and failed loads are stored too, with an empty rectangle, so they are not tried
  // again.
  return bitmaps_.emplace(key, Bitmap{placed, left, top}).first->second;
}

bool FontLibrary::Replace(FontStyle style, const std::filesystem::path& file) {
  const int face = faces_->Open(file.string());
  if (face < 0) {
    log::Error("fonts: {} cannot be read", file.string());
    return false;
  }
  int& current = style == FontStyle::Bold ? faces_->bold : faces_->regular;
  // Replacing a font by itself leaves the version alone, so labels do not lay out for nothing.
  if (current == face) return true;
  current = face;
  // Cached glyphs name the old face. The bitmaps may stay: their keys hold the face's index, which
  // still means the same font.
  glyphs_.clear();
  ++version_;
  return true;
}

}  // namespace engine
