#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "game/core/text/localisation_helper.h"
#include "game/ui/gui_system.h"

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

// On a first start nothing is stored: the first fonts are those of the language the texts use.
TEST(ReviewLocalisation, FirstFontsFollowTheDeviceLanguageWhenNoneIsStored) {
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  std::vector<std::string> lines;
  const auto sink = engine::log::AddSink([&](engine::log::Level, std::string_view message) {
    if (message.starts_with("GUISystem SetFontForLanguage")) lines.emplace_back(message);
  });
  engine::TestScene scene(R"({name: GUISystem, components: [GUISystem: {}]})");
  scene.RunTicks(1);
  engine::log::RemoveSink(sink);
  EXPECT_EQ(lines, std::vector<std::string>{"GUISystem SetFontForLanguage: French"});
}

}  // namespace
}  // namespace game
