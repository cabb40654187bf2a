/*
 * Answers glyph questions through FreeType. The constructor opens the library and then the face,
 * and a failure of either leaves the face null, which makes Has false for every character.
 */
#include "tools/content/checks/font_coverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace game {

struct FontCoverage::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  // The face goes first, since it belongs to the library that is released after it.
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

FontCoverage::FontCoverage(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0) {
    face_->library = nullptr;
    return;
  }
  if (FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) face_->face = nullptr;
}

// Defined here because unique_ptr needs the complete Face to delete it.
FontCoverage::~FontCoverage() = default;

bool FontCoverage::opened() const { return face_->face != nullptr; }

bool FontCoverage::Has(char32_t character) const {
  // FreeType returns index 0 when the face has no glyph for the character.
  return opened() && FT_Get_Char_Index(face_->face, character) != 0;
}

}  // namespace game
