#pragma once

// Decides the interface language from the stored preference ("languagePref", by name), the
// device's language and the languages the game is translated into.

#include "engine/platform/device.h"
#include "game/core/text/language.h"

namespace game {

class LocalisationHelper {
 public:
  LocalisationHelper() = delete;

  /// The device's language as one of ours; English for any we do not name.
  static Language GetSystemLanguage();
  static Language FromSystemLanguage(engine::SystemLanguage language);
  static bool IsSystemLanguageSupported();
  static bool IsLanguageSupported(Language language);
  static void SaveToPlayerPrefs(Language language);
  static bool HasLanguagePref();
  /// The language texts are shown in: always the preferred one, so that texts, subtitles and
  /// fonts agree whether or not a language is stored, and when the stored one is unsupported.
  static Language LanguagePreference();
  /// The stored language if it is supported; else the device's if supported; else the first
  /// supported one.
  static Language PreferredLanguage();
};

}  // namespace game
