/*
 * Reads and writes the stored settings under shared keys, and answers questions about quality
 * levels and platforms. The quality level is held twice: QualityLevel reads the stored name,
 * QualityLevelIndex an index in memory. SetQualityLevel writes both and passes the index to the
 * renderer; until it has run, the index is 0 whatever name is stored.
 */
#include "game/core/config/ql_config.h"

#include <array>

#include "engine/render/quality.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/quality_level_definitions.h"
#include "game/core/config/resource_keys.h"

namespace game {
namespace {

constexpr std::array<Language, 8> kSupportedLanguages = {
    Language::English,  Language::German, Language::Spanish,    Language::French,
    Language::Japanese, Language::Korean, Language::Portuguese, Language::Italian,
};
// The place in this list is the index given to the renderer, so the order matters, and each name
// needs an entry in QualityLevelDefinitions.
constexpr std::array<std::string_view, 2> kQualityLevelNames = {ResourceKeys::QualityLevels::MIN,
                                                                ResourceKeys::QualityLevels::MAX};

int& SelectedQualityLevel() {
  static int index = 0;
  return index;
}

engine::StoredSettings& Settings() { return engine::StoredSettings::Instance(); }

}  // namespace

bool QLConfig::UnlockAllLevels() {
  // Only a stored 1 unlocks; an absent key reads as 0.
  return Settings().GetInt(ResourceKeys::PlayerPrefs::UNLOCK_ALL_LEVELS, 0) == 1;
}

void QLConfig::SetShowDebugOverlay(bool show) {
  Settings().SetInt(ResourceKeys::PlayerPrefs::SHOW_DEBUG_OVERLAY, show ? 1 : 0);
}

std::string QLConfig::LastLaunchedVersion() {
  return Settings().GetString(ResourceKeys::PlayerPrefs::LAST_LAUNCHED_VERSION, "UNKNOWN");
}

void QLConfig::SetLastLaunchedVersion(std::string_view version) {
  Settings().SetString(ResourceKeys::PlayerPrefs::LAST_LAUNCHED_VERSION, version);
}

std::span<const Language> QLConfig::SupportedLanguages() { return kSupportedLanguages; }

const QualityLevelDefinition& QLConfig::QualityLevel() {
  const std::string stored = Settings().GetString(ResourceKeys::PlayerPrefs::QUALITY_LEVEL,
                                                  ResourceKeys::QualityLevels::MIN);
  // The reference points into a static table, so it outlives the local string. A stored name that
  // is not in the table is logged there and read as "min".
  return QualityLevelDefinitions::GetDefinition(stored);
}

void QLConfig::SetQualityLevel(std::string_view name) {
  bool matched = false;
  for (std::size_t i = 0; i < kQualityLevelNames.size(); ++i) {
    if (kQualityLevelNames[i] != name) continue;
    SelectedQualityLevel() = static_cast<int>(i);
    engine::Quality::Set(static_cast<int>(i));
    Settings().SetString(ResourceKeys::PlayerPrefs::QUALITY_LEVEL, name);
    matched = true;
  }
  if (!matched) engine::log::Error("SetQualityLevel Failed for: {}", name);
}

std::span<const std::string_view> QLConfig::QualityLevelNames() { return kQualityLevelNames; }

int QLConfig::QualityLevelIndex() { return SelectedQualityLevel(); }

void QLConfig::SaveUseSocialUserPreference(bool useSocial) {
  Settings().SetInt(UseSocialFeaturesPlayerPrefsKey, useSocial ? 1 : 0);
  // The other setters here leave the writing out to later; this one does it before returning.
  Settings().FlushIfChanged();
}

bool QLConfig::PlatformHasSocialFeatures(game::Platform platform) {
  // The same three platforms get a service in GetSocialPlatform; a change to one belongs in the
  // other.
  return platform == game::Platform::iOS || platform == game::Platform::tvOS ||
         platform == game::Platform::AndroidMobile;
}

QLSocialPlatform QLConfig::GetSocialPlatform(game::Platform platform) {
  switch (platform) {
    case game::Platform::iOS:
    case game::Platform::tvOS:
      return QLSocialPlatform::GameCenter;
    case game::Platform::AndroidMobile:
      return QLSocialPlatform::GooglePlayGames;
    default:
      return QLSocialPlatform::None;
  }
}

bool QLConfig::UseAutomaticControlSchemeSelection(game::Platform platform) {
  const int value = static_cast<int>(platform);
  // Numbers outside the enum, such as -1 or 5, also count as automatic. The 4 is AndroidMobile,
  // the last platform, so a platform added after it must raise this bound.
  return platform == game::Platform::tvOS || value < 0 || value > 4;
}

}  // namespace game
