/*
 * Copies the font loader's lists and defaults out of the GUI template once, then answers each
 * query from the copies with a linear search.
 */
#include "tools/content/checks/language_font_table.h"

#include "engine/content/content_library.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {
constexpr const char* kFontLoaderTemplate = "Prefabs/Systems/GUISystem";
}  // namespace

LanguageFontTable::LanguageFontTable(engine::ContentLibrary& library) {
  // When the template or its loader is not found, the lists stay empty and the defaults keep their
  // initial values, so every query gives a default.
  if (engine::SceneObject* gui = library.LoadTemplate(kFontLoaderTemplate))
    if (auto* found = gui->GetComponentInChildren<LocalizedFontLoader>(true)) {
      regular_ = found->regularFont;
      bold_ = found->boldFont;
      defaultRegular_ = found->defaultRegularFont;
      defaultBold_ = found->defaultBoldFont;
    }
}

const std::string& LanguageFontTable::Regular(Language language) const {
  return Choose(regular_, language, defaultRegular_);
}

const std::string& LanguageFontTable::Bold(Language language) const {
  return Choose(bold_, language, defaultBold_);
}

const std::string& LanguageFontTable::Choose(const std::vector<LocalizedFont>& fonts,
                                             Language language, const std::string& fallback) {
  // The first entry for the language wins. The result refers to this table's own strings, so it
  // must not outlive the table.
  for (const LocalizedFont& font : fonts)
    if (font.language == language) return font.fontPrefabName;
  return fallback;
}

}  // namespace game
