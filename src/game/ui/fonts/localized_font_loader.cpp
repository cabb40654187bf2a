#include "game/ui/fonts/localized_font_loader.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/font_library.h"
#include "game/ui/fonts/ui_font.h"

namespace game {

namespace {

constexpr std::string_view kFontFolder = "Fonts/";

const LocalizedFont* EntryFor(const std::vector<LocalizedFont>& fonts, Language language) {
  auto found = std::find_if(fonts.begin(), fonts.end(),
                            [&](const LocalizedFont& font) { return font.language == language; });
  return found == fonts.end() ? nullptr : &*found;
}

}  // namespace

void LocalizedFont::Describe(engine::Type<LocalizedFont>& type) {
  type.Field("fontPrefabName", &LocalizedFont::fontPrefabName, "font template under Fonts/")
      .Field("language", &LocalizedFont::language);
}
REGISTER_RECORD(LocalizedFont);

void LocalizedFontLoader::Describe(engine::Type<LocalizedFontLoader>& type) {
  type.Field("defaultRegularFont", &LocalizedFontLoader::defaultRegularFont,
             "font template under Fonts/ for languages without an entry")
      .Field("defaultBoldFont", &LocalizedFontLoader::defaultBoldFont,
             "font template under Fonts/ for languages without an entry")
      .Field("regularFont", &LocalizedFontLoader::regularFont)
      .Field("boldFont", &LocalizedFontLoader::boldFont);
}
REGISTER_COMPONENT(LocalizedFontLoader, engine::Component);

void LocalizedFontLoader::OnCreate() { isReady = false; }

void LocalizedFontLoader::OnDisable() { UseDefaults(); }

bool LocalizedFontLoader::IsFontLocalized(Language language) const {
  return EntryFor(regularFont, language) != nullptr;
}

void LocalizedFontLoader::LoadFonts(Language newLanguage) {
  isReady = false;
  if (!IsFontLocalized(newLanguage)) {
    UseDefaults();
  } else {
    Use(engine::FontStyle::Regular, regularFont, newLanguage, defaultRegularFont);
    Use(engine::FontStyle::Bold, boldFont, newLanguage, defaultBoldFont);
  }
  isReady = true;
}

void LocalizedFontLoader::UseDefaults() {
  Apply(engine::FontStyle::Regular, defaultRegularFont);
  Apply(engine::FontStyle::Bold, defaultBoldFont);
}

void LocalizedFontLoader::Use(engine::FontStyle style, const std::vector<LocalizedFont>& fonts,
                              Language language, const std::string& fallback) {
  const LocalizedFont* entry = EntryFor(fonts, language);
  if (entry && Apply(style, entry->fontPrefabName)) return;
  Apply(style, fallback);
}

bool LocalizedFontLoader::Apply(engine::FontStyle style, const std::string& fontPrefabName) {
  std::string& current = style == engine::FontStyle::Bold ? currentBold_ : currentRegular_;
  // Until the first switch the library holds its own defaults, which are the default templates.
  bool isDefault =
      fontPrefabName == (style == engine::FontStyle::Bold ? defaultBoldFont : defaultRegularFont);
  if (current == fontPrefabName || (current.empty() && isDefault)) return true;
  engine::SceneObject* font =
      engine::Resources::LoadTemplate(std::string(kFontFolder) + fontPrefabName);
  UIFont* file = font ? font->GetComponent<UIFont>() : nullptr;
  if (!file) {
    engine::log::Error("LocalizedFontLoader: no font template {}{}", kFontFolder, fontPrefabName);
    return false;
  }
  if (!engine::FontLibrary::Get().Replace(style, file->file)) return false;
  current = fontPrefabName;
  return true;
}

}  // namespace game
