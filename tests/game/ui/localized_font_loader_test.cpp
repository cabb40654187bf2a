/*
 * Switches a LocalizedFontLoader between languages and watches the shared FontLibrary, whose
 * regular and bold styles the loader replaces. A language listed in the loader's tables gets its
 * own fonts, others get the defaults, and a listed font without a template falls back to the
 * default with an error in the log. Fonts are told apart by glyph width, and repeated work by the
 * library's version and its count of open faces.
 */
#include "game/ui/fonts/localized_font_loader.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/font_library.h"
#include "game/ui/gui_system.h"

namespace game {
namespace {

using engine::FontLibrary;
using engine::FontStyle;

// The width of a capital A tells the fonts apart: the condensed one is narrower.
float WidthOf(FontStyle style) { return FontLibrary::Get().Find(style, U'A').advance; }

// The GUI system's object with a loader that has its own fonts for Japanese and a bold font
// template that is missing for Korean.
class LocalizedFontLoaderTest : public ::testing::Test {
 protected:
  LocalizedFontLoaderTest() {
    // The doubled braces are fmt's escape for literal ones, so only the innermost pair takes the
    // path and the result reads UIFont: {file: path}.
    auto font = [](const char* file) {
      return fmt::format("name: Font\ncomponents: [UIFont: {{file: {}}}]", file);
    };
    scene.AddTemplate(
        "Fonts/RobotoCondensed-Regular",
        font("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"));
    scene.AddTemplate("Fonts/RobotoCondensed-Bold",
                      font("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"));
    scene.AddTemplate("Fonts/NotoSansCJK-Regular",
                      font("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"));
    scene.AddTemplate("Fonts/NotoSansCJK-Bold",
                      font("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"));
  }
  LocalizedFontLoader& loader() { return *scene["GUISystem"].GetComponent<LocalizedFontLoader>(); }

  engine::TestScene scene{R"(
    name: GUISystem
    components:
      - GUISystem: {}
      - LocalizedFontLoader:
          regularFont:
            - {fontPrefabName: NotoSansCJK-Regular, language: Japanese}
            - {fontPrefabName: NotoSansCJK-Regular, language: Korean}
          boldFont:
            - {fontPrefabName: NotoSansCJK-Bold, language: Japanese}
            - {fontPrefabName: Missing, language: Korean}
  )"};
};

// The default widths are taken before the first switch, since both styles are replaced in place.
TEST_F(LocalizedFontLoaderTest, ALanguageWithItsOwnFontsSwitchesBothReferenceFontsAndBack) {
  scene.Build();
  EXPECT_TRUE(loader().isReady);
  EXPECT_TRUE(GUISystem::instance->isReady);
  const float regular = WidthOf(FontStyle::Regular);
  const float bold = WidthOf(FontStyle::Bold);
  EXPECT_TRUE(loader().IsFontLocalized(Language::Japanese));
  EXPECT_FALSE(loader().IsFontLocalized(Language::German));

  loader().LoadFonts(Language::Japanese);
  EXPECT_TRUE(loader().isReady);
  EXPECT_NE(WidthOf(FontStyle::Regular), regular);
  EXPECT_NE(WidthOf(FontStyle::Bold), bold);

  const std::uint32_t version = FontLibrary::Get().version();
  loader().LoadFonts(Language::Japanese);
  EXPECT_EQ(FontLibrary::Get().version(), version) << "the same fonts are not loaded again";

  // German has no entry in either table, so this width is the default that the disabled loader
  // must return to from Japanese.
  loader().LoadFonts(Language::German);
  const float germanRegular = WidthOf(FontStyle::Regular);
  loader().LoadFonts(Language::Japanese);
  scene["GUISystem"].SetActive(false);
  EXPECT_EQ(WidthOf(FontStyle::Regular), germanRegular) << "a disabled loader uses the defaults";
}

TEST_F(LocalizedFontLoaderTest, SwitchingLanguagesAgainAndAgainOpensEachFontFileOnce) {
  scene.Build();
  loader().LoadFonts(Language::Japanese);
  loader().LoadFonts(Language::German);
  // Counted after one visit to each language, when both sets of files are already open, so the
  // five rounds below must add none.
  const int open = FontLibrary::Get().openFaces();
  const float germanRegular = WidthOf(FontStyle::Regular);
  float japaneseRegular = 0;
  for (int round = 0; round < 5; ++round) {
    loader().LoadFonts(Language::Japanese);
    japaneseRegular = WidthOf(FontStyle::Regular);
    loader().LoadFonts(Language::German);
  }
  EXPECT_EQ(FontLibrary::Get().openFaces(), open);
  EXPECT_EQ(WidthOf(FontStyle::Regular), germanRegular);
  EXPECT_NE(japaneseRegular, germanRegular) << "a face opened before still switches the style";
}

// Japanese and Korean share the regular font and differ in the bold one, so a missing bold
// template must leave the regular style as it was under Japanese.
TEST_F(LocalizedFontLoaderTest, AMissingFontTemplateGivesTheDefaultAndTheLoaderStillGetsReady) {
  scene.Build();
  loader().LoadFonts(Language::Japanese);
  const float cjkRegular = WidthOf(FontStyle::Regular);
  // The expectation goes ahead of the load that logs the error, and each Korean load needs its
  // own.
  engine::ExpectErrorLog("LocalizedFontLoader: no font template Fonts/Missing");
  loader().LoadFonts(Language::Korean);
  EXPECT_TRUE(loader().isReady);
  EXPECT_EQ(WidthOf(FontStyle::Regular), cjkRegular);
  // English gives the default bold width. Going back to Japanese then puts a different bold in
  // place, so the last check proves that Korean restores the default and does not just keep the
  // bold that was there.
  loader().LoadFonts(Language::English);
  const float defaultBold = WidthOf(FontStyle::Bold);
  loader().LoadFonts(Language::Japanese);
  EXPECT_NE(WidthOf(FontStyle::Bold), defaultBold);
  engine::ExpectErrorLog("LocalizedFontLoader: no font template Fonts/Missing");
  loader().LoadFonts(Language::Korean);
  EXPECT_EQ(WidthOf(FontStyle::Bold), defaultBold);
}

}  // namespace
}  // namespace game
