#pragma once

// The font loader's table as the content checks read it: which font template each language draws
// its regular and its bold texts in.

#include <string>
#include <vector>

#include "game/core/text/language.h"
#include "game/ui/fonts/localized_font_loader.h"

namespace engine {
class ContentLibrary;
}

namespace game {

class LanguageFontTable {
 public:
  /// Where the templates that name one font file each are kept in the library.
  static constexpr const char* kFontFolder = "Fonts/";

  /// Reads the table from the GUI system's template; without one, every language draws in the
  /// loader's defaults.
  explicit LanguageFontTable(engine::ContentLibrary& library);

  /// The name of the font template that the language draws its regular (or bold) texts in.
  const std::string& Regular(Language language) const;
  const std::string& Bold(Language language) const;

 private:
  static const std::string& Choose(const std::vector<LocalizedFont>& fonts, Language language,
                                   const std::string& fallback);

  std::vector<LocalizedFont> regular_;
  std::vector<LocalizedFont> bold_;
  std::string defaultRegular_ = LocalizedFontLoader().defaultRegularFont;
  std::string defaultBold_ = LocalizedFontLoader().defaultBoldFont;
};

}  // namespace game
