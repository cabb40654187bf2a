#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/stored_settings.h"
#include "game/core/text/localisation_helper.h"

namespace game {
namespace {

// Texts read `LanguagePreference`, subtitles and fonts start from `PreferredLanguage`: a stored
// language that this build does not support (one dropped since it was chosen) must not split
// them, or labels fall back to English while subtitles play in the device's language.
TEST(ReviewLocalisation, TextsAndSubtitlesAgreeWhenTheStoredLanguageIsNotSupported) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  engine::StoredSettings::Instance().SetString("languagePref", "Russian");
  EXPECT_EQ(LocalisationHelper::PreferredLanguage(), Language::German);
  EXPECT_EQ(LocalisationHelper::LanguagePreference(), LocalisationHelper::PreferredLanguage());
  engine::StoredSettings::Instance().DeleteKey("languagePref");
}

}  // namespace
}  // namespace game
