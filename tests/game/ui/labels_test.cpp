/*
 * Checks how labels receive their text and how printed text is measured. The first half puts a
 * small text database into the scene's library and runs a few ticks, after which components on the
 * labels have fetched, capitalised or copied their entries, and a background follows whether its
 * label has text. The second half uses a single wide label and compares line counts, character
 * counts and bounds with the boxes the label reports for its printed characters. Indices and
 * counts there are in characters, not bytes.
 */
#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/ui/labels/assign_text_database_text_to_label.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/labels/ui_label_extensions.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// The break goes between neighbours only: one line gets none at its end, and an empty list gives
// an empty string.
TEST(QLWidgetUtils, JoinsLinesWithABreakBetweenNeighbours) {
  EXPECT_EQ(QLWidgetUtils::FormatTextArrayToWidgetLabel({"A", "B"}), "A\nB");
  EXPECT_EQ(QLWidgetUtils::FormatTextArrayToWidgetLabel({"A"}), "A");
  EXPECT_EQ(QLWidgetUtils::FormatTextArrayToWidgetLabel({}), "");
}

class LabelsTest : public ::testing::Test {
 protected:
  LabelsTest() {
    // Added once the scene is already built, so the labels cannot have their texts from the start;
    // the tests run three ticks before they read them.
    scene.library().AddDataText("TextDatabase", R"(
      type: TextDatabase
      dataArray:
        - {RefNr: 1, FieldID: Menu_Play, English: [Play, now]}
        - {RefNr: 2, FieldID: Menu_Mouse, English: ["Teclado y ratón, Übung, ça, ελα"]}
    )");
  }
  engine::UILabel& label(const char* path) {
    return *scene[std::string("Menu/") + path].GetComponent<engine::UILabel>();
  }

  // Unknown starts inactive because its key is not in the database and looking it up logs an
  // error. Only the test that expects this error switches it on. Copy has no key and takes its
  // text from Play.
  engine::TestScene scene{R"(
    name: Menu
    children:
      - name: Play
        components: [UILabel: {text: authored}, AssignTextDatabaseTextToLabel: {fieldID: Menu_Play, forceUpperCase: true}]
      - name: Mouse
        components: [UILabel: {}, AssignTextDatabaseTextToLabel: {fieldID: Menu_Mouse, forceUpperCase: true}]
      - name: Unknown
        active: false
        components: [UILabel: {text: authored}, AssignTextDatabaseTextToLabel: {fieldID: Menu_Nothing}]
      - name: Copy
        components: [UILabel: {}, SlaveLabel: {masterLabel: ../Play}]
      - name: Caption
        components: [UILabel: {text: Hi}, UILabelTextBg: {bgSprite: Bg}]
        children: [{name: Bg, components: [UISprite: {color: [1, 1, 1, 0.5]}]}]
  )"};
};

TEST_F(LabelsTest, LabelsTakeTheirDatabaseTextOnceItIsLoadedAndKeepTheirOwnForAnUnknownKey) {
  engine::ExpectErrorLog("Failed Fetching : Menu_Nothing");
  scene["Menu/Unknown"].SetActive(true);
  scene.RunTicks(3);
  EXPECT_EQ(label("Play").text(), "PLAY\nNOW");
  EXPECT_EQ(label("Unknown").text(), "authored");
  // The copy matches the final text, capitals and line break included, not the authored text Play
  // started with.
  EXPECT_EQ(label("Copy").text(), "PLAY\nNOW");
}

TEST_F(LabelsTest, CapitalsTakeTheAccentsAndEveryAlphabetAlong) {
  scene.RunTicks(3);
  // The accented and Greek letters take more than one byte in UTF-8, so capitals made byte by byte
  // would leave them small.
  EXPECT_EQ(label("Mouse").text(), "TECLADO Y RATÓN, ÜBUNG, ÇA, ΕΛΑ");
}

TEST_F(LabelsTest, AnEmptyDatabaseAnswerIsAnErrorThatLeavesTheLabel) {
  engine::ExpectErrorLog("PushUpdate Failed, textDatabaseEntry is null");
  // Lets the real text arrive first, so that there is something for the empty answer to leave in
  // place.
  scene.RunTicks(3);
  auto& assign = *scene["Menu/Play"].GetComponent<AssignTextDatabaseTextToLabel>();
  assign.AssignTextFromDataBase({});
  EXPECT_EQ(assign.contentState, AssignTextDatabaseTextToLabel::ContentState::EntryNotFound);
  EXPECT_EQ(label("Play").text(), "PLAY\nNOW");
}

TEST_F(LabelsTest, ABackgroundHidesWithItsTextAndFadesBackWhenTextReturns) {
  engine::UISprite& bg = *scene["Menu/Caption/Bg"].GetComponent<engine::UISprite>();
  // Time enough for the background to reach the alpha of 0.5 it was given in the scene, which is
  // its full value here, not 1.
  scene.RunSeconds(2.0f);
  EXPECT_NEAR(bg.alpha(), 0.5f, 0.01f);
  // Spaces alone count as no text, and the background goes within one tick, without a fade.
  label("Caption").SetText("  ");
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(bg.alpha(), 0);
  label("Caption").SetText("Back");
  // Six ticks land in the middle of the fade: above 0.1 shows it has begun, below 0.45 that it did
  // not jump back to 0.5.
  scene.RunTicks(6);
  EXPECT_GT(bg.alpha(), 0.1f);
  EXPECT_LT(bg.alpha(), 0.45f);
}

TEST(AssignSocialPlatformNameToLabel, WaitsForTheTextsThenNamesTheServiceInCapitals) {
  engine::TestScene scene(R"(
    name: Services
    components: [UILabel: {text: ""}, AssignSocialPlatformNameToLabel: {}]
  )");
  // The component is given no key in the scene, so it has to find this entry by itself. The entry
  // comes after the label exists, which is the wait being tested.
  scene.library().AddDataText("TextDatabase", R"(
    type: TextDatabase
    dataArray:
      - {RefNr: 1, FieldID: SocialPlatform_Android_DisplayName, English: [Game services]}
  )");
  scene.RunTicks(3);
  EXPECT_EQ(scene["Services"].GetComponent<engine::UILabel>()->text(), "GAME SERVICES");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(UILabelExtensions, CountTheLinesAndTheLastLinesCharactersAsPrinted) {
  // At 2000 wide these short texts do not wrap, so the line count comes from the breaks in the
  // text alone.
  engine::TestScene scene(R"(
    name: Hint
    components: [UILabel: {text: "", width: 2000, height: 200, fontSize: 30}]
  )");
  auto& label = *scene["Hint"].GetComponent<engine::UILabel>();
  EXPECT_EQ(UILabelExtensions::CurrentLineCount(label), 0);
  EXPECT_EQ(UILabelExtensions::CharacterCountForLastLine(label), 0);
  label.SetText("Fly to the ring\nand land");
  EXPECT_EQ(UILabelExtensions::CurrentLineCount(label), 2);
  // "and land" is 8 with its space, so spaces count.
  EXPECT_EQ(UILabelExtensions::CharacterCountForLastLine(label), 8);
  label.SetText("Åsa");
  EXPECT_EQ(UILabelExtensions::CharacterCountForLastLine(label), 3) << "characters, not bytes";
}

TEST(UILabelExtensions, MeasureWhereAPieceOfTextIsPrintedAndRefuseARangePastTheEnd) {
  engine::TestScene scene(R"(
    name: Hint
    components: [UILabel: {text: "Äir to air\nair", width: 2000, height: 200, fontSize: 30}]
  )");
  auto& label = *scene["Hint"].GetComponent<engine::UILabel>();
  const auto& printed = label.characterBoxes();
  // "Äir to air" gives boxes 0 to 9, spaces included, and the second line boxes 10 to 12.
  ASSERT_EQ(printed.size(), 13u) << "the line break is not printed";

  // Found after the two-byte letter and across the line break, by characters.
  const std::vector<engine::Bounds> found = UILabelExtensions::GetSubStringBounds(label, "air");
  // The first word begins with Ä and does not match. The matches start at boxes 7 and 10, though
  // in UTF-8 they start at bytes 8 and 12, so byte offsets would pick the wrong boxes.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_FLOAT_EQ(found[0].min().x, printed[7].bottomLeft.x);
  EXPECT_FLOAT_EQ(found[0].max().x, printed[9].topRight.x);
  EXPECT_FLOAT_EQ(found[1].min().x, printed[10].bottomLeft.x);
  EXPECT_LT(found[1].center.y, found[0].center.y) << "on the second line";
  EXPECT_EQ(found[0].extents.z, 0);

  const engine::Bounds all = UILabelExtensions::GetTextBounds(label);
  EXPECT_FLOAT_EQ(all.min().x, printed[0].bottomLeft.x);
  // The lowest edge comes from the last box, as y grows upward and the second line lies below the
  // first.
  EXPECT_FLOAT_EQ(all.min().y, printed[12].bottomLeft.y);
  ASSERT_TRUE(UILabelExtensions::GetCharacterBounds(label).has_value());
  EXPECT_EQ(UILabelExtensions::GetCharacterBounds(label)->size(), 13u);

  // Start 11 with count 2 takes boxes 11 and 12, the last ones. Start 12 would need box 13, and
  // the whole request is then refused, not shortened to what exists.
  EXPECT_TRUE(UILabelExtensions::GetCharacterBounds(label, 11, 2).has_value());
  engine::ExpectErrorLog("GetCharacterBounds, Error Cant get character122 of: 13");
  EXPECT_FALSE(UILabelExtensions::GetCharacterBounds(label, 12, 2).has_value());
}

}  // namespace
}  // namespace game
