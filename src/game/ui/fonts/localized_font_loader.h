#pragma once

// Swaps the interface's two reference fonts, regular and bold, for the fonts of the player's
// language. Every label draws in one of the reference fonts, so one switch changes them all.
// A language without its own entry uses the default fonts, and so does a language whose font
// template is missing or unreadable.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/text/language.h"

namespace engine {
enum class FontStyle;
}

namespace game {

/// A font template for one language.
struct LocalizedFont {
  std::string fontPrefabName;  ///< A font template under "Fonts/".
  Language language = Language::English;

  static void Describe(engine::Type<LocalizedFont>& type);
};

class LocalizedFontLoader : public engine::Component {
 public:
  bool isReady = false;  ///< Cleared at the start of every load, set when the fonts are in place.
  std::string defaultRegularFont = "RobotoCondensed-Regular";  ///< Font template under "Fonts/".
  std::string defaultBoldFont = "RobotoCondensed-Bold";        ///< Font template under "Fonts/".
  std::vector<LocalizedFont> regularFont;  ///< Per-language regular fonts; the first entry wins.
  std::vector<LocalizedFont> boldFont;     ///< Per-language bold fonts; the first entry wins.

  void LoadFonts(Language newLanguage);
  /// Whether the language has a regular font of its own.
  bool IsFontLocalized(Language language) const;

  static void Describe(engine::Type<LocalizedFontLoader>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void UseDefaults();
  void Use(engine::FontStyle style, const std::vector<LocalizedFont>& fonts, Language language,
           const std::string& fallback);
  bool Apply(engine::FontStyle style, const std::string& fontPrefabName);

  // The template each reference font stands for now: a switch to the same one is skipped, so
  // that labels lay out again only when a font really changes.
  std::string currentRegular_;
  std::string currentBold_;
};

}  // namespace game
