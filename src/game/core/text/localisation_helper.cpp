/*
 * Chooses the interface language and stores the player's choice by name. PreferredLanguage tries
 * the stored language, then the device's, and accepts either only if the configuration lists it as
 * supported. Nothing is cached here, so each call reads the settings afresh.
 */
#include "game/core/text/localisation_helper.h"

#include <algorithm>
#include <optional>

#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/config/resource_keys.h"

namespace game {
namespace {

// Without a stored key there is no value, and PreferredLanguage moves on to the device's language.
std::optional<Language> StoredLanguage() {
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  if (!settings.HasKey(ResourceKeys::PlayerPrefs::LANGUAGE_PREFERENCE)) return std::nullopt;
  return engine::ParseEnum<Language>(
      settings.GetString(ResourceKeys::PlayerPrefs::LANGUAGE_PREFERENCE));
}

}  // namespace

Language LocalisationHelper::FromSystemLanguage(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::French:
      return Language::French;
    case SystemLanguage::German:
      return Language::German;
    case SystemLanguage::Italian:
      return Language::Italian;
    case SystemLanguage::Japanese:
      return Language::Japanese;
    case SystemLanguage::Korean:
      return Language::Korean;
    case SystemLanguage::Portuguese:
      return Language::Portuguese;
    case SystemLanguage::Russian:
      return Language::Russian;
    case SystemLanguage::Spanish:
    // Catalan has no texts of its own and is served in Spanish.
    case SystemLanguage::Catalan:
      return Language::Spanish;
    case SystemLanguage::Swedish:
      return Language::Swedish;
    // Chinese reported without a script is taken as Simplified.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return Language::ChineseSimplified;
    case SystemLanguage::ChineseTraditional:
      return Language::ChineseTraditional;
    default:
      return Language::English;
  }
}

Language LocalisationHelper::GetSystemLanguage() {
  return FromSystemLanguage(engine::Device::systemLanguage());
}

// A device language without a case in the switch is judged as English, so it counts as supported
// whenever English is.
bool LocalisationHelper::IsSystemLanguageSupported() {
  return IsLanguageSupported(GetSystemLanguage());
}

bool LocalisationHelper::IsLanguageSupported(Language language) {
  const auto supported = QLConfig::SupportedLanguages();
  return std::find(supported.begin(), supported.end(), language) != supported.end();
}

void LocalisationHelper::SaveToPlayerPrefs(Language language) {
  const std::string_view name = engine::EnumName(language);
  engine::log::Info("SaveToPlayerPrefs: {}", name);
  engine::StoredSettings::Instance().SetString(ResourceKeys::PlayerPrefs::LANGUAGE_PREFERENCE,
                                               name);
}

// Tells only that something is stored; it may be a language that PreferredLanguage passes over.
bool LocalisationHelper::HasLanguagePref() {
  return engine::StoredSettings::Instance().HasKey(ResourceKeys::PlayerPrefs::LANGUAGE_PREFERENCE);
}

// Texts, subtitles and fonts must all agree: a stored language this build no longer supports
// would otherwise show labels in English (their fallback) under subtitles in the device's language.
Language LocalisationHelper::LanguagePreference() { return PreferredLanguage(); }

Language LocalisationHelper::PreferredLanguage() {
  // With English and German supported and Korean stored, a German device gives German, while a
  // French one gives English, the first in the list.
  if (std::optional<Language> stored = StoredLanguage(); stored && IsLanguageSupported(*stored))
    return *stored;
  const Language device = GetSystemLanguage();
  if (IsLanguageSupported(device)) return device;
  const auto supported = QLConfig::SupportedLanguages();
  // `front()` needs a non-empty list, so English stands in when no language is configured.
  return supported.empty() ? Language::English : supported.front();
}

}  // namespace game
