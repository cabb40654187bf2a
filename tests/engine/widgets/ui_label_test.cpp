#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/font_library.h"
#include "engine/widgets/ui_label.h"

namespace engine {
namespace {

UILabel& LabelIn(TestScene& scene) { return *scene["UI/Text"].GetComponent<UILabel>(); }

TestScene& Make(std::unique_ptr<TestScene>& holder, const std::string& label) {
  holder = std::make_unique<TestScene>(R"(
    name: UI
    components: [UIRoot: {}]
    children:
      - name: Text
        components: [)" + label + R"(]
  )");
  return *holder;
}

TEST(UiLabel, WrapsAtSpacesKeepsRunsOfSpacesAndCountsNoLineBreaks) {
  std::unique_ptr<TestScene> holder;
  TestScene& scene =
      Make(holder, "UILabel: {width: 200, height: 200, fontSize: 24, overflow: ClampContent}");
  UILabel& label = LabelIn(scene);
  label.SetText("Escort the  cargo ships through the ice\nand back");
  const std::string& wrapped = label.processedText();
  EXPECT_GT(label.lineCount(), 2);
  EXPECT_NE(wrapped.find("the  cargo"), std::string::npos) << wrapped;
  // Every character of the text, spaces included, but not the line breaks, gets a box.
  EXPECT_EQ(static_cast<int>(label.characterBoxes().size()), label.length() - 1);
  for (const CharacterBox& box : label.characterBoxes()) {
    EXPECT_GE(box.bottomLeft.x, -100.5f);
    EXPECT_LE(box.topRight.x, 100.5f + 24) << "only a hanging space may pass the edge";
  }
  // Wrapped lines stand below each other.
  EXPECT_GT(label.characterBoxes().front().bottomLeft.y, label.characterBoxes().back().topRight.y);
}

TEST(UiLabel, ShrinksToFitItsBoxAndGrowsWhenAskedTo) {
  std::unique_ptr<TestScene> holder;
  TestScene& scene = Make(holder, "UILabel: {width: 120, height: 30, fontSize: 40, wrap: false}");
  UILabel& label = LabelIn(scene);
  label.SetText("CONTINUE CAMPAIGN");
  EXPECT_LT(label.finalFontSize(), 40);
  EXPECT_LE(label.printedSize().x, 120.0f);
  EXPECT_LE(label.printedSize().y, 30.0f);

  label.overflow = TextOverflow::ResizeFreely;
  label.SetFontSize(41);  // lays out again
  EXPECT_EQ(label.finalFontSize(), 41);
  EXPECT_GT(label.width, 120);
  EXPECT_EQ(label.lineCount(), 1);
}

TEST(UiLabel, WrapsChineseAndJapaneseBetweenAnyCharacters) {
  std::unique_ptr<TestScene> holder;
  TestScene& scene =
      Make(holder, "UILabel: {width: 100, height: 400, fontSize: 20, overflow: ClampContent}");
  UILabel& label = LabelIn(scene);
  label.SetText("護衛船団を北極海の氷の中へ送り届けよ");
  EXPECT_GE(label.lineCount(), 3);
  EXPECT_EQ(static_cast<int>(label.characterBoxes().size()), label.length());
  for (const CharacterBox& box : label.characterBoxes()) EXPECT_LE(box.topRight.x, 50.5f);
  // The ideographs come from the fallback font: each is about as wide as the font is tall.
  EXPECT_NEAR(label.characterBoxes()[0].size().x, 20.0f, 2.0f);
  // A line is full: the character that opens the next one would not have fitted on it.
  const std::vector<CharacterBox>& boxes = label.characterBoxes();
  float lineLeft = boxes[0].bottomLeft.x;
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    if (boxes[i].topRight.y > boxes[i - 1].bottomLeft.y + 0.01f) continue;  // the same line
    EXPECT_GT(boxes[i - 1].topRight.x - lineLeft + boxes[i].size().x, 100.0f) << "before " << i;
    lineLeft = boxes[i].bottomLeft.x;
  }
  // A full stop or comma goes with the character before it rather than open a line.
  for (int width : {50, 60, 70, 80, 90, 110, 130}) {
    label.SetSize(width, 400);
    label.SetText("船を守れ。氷を割れ、港へ行け。船を守れ。");
    const std::string wrapped = label.processedText();
    ASSERT_GE(label.lineCount(), 2) << width;
    EXPECT_EQ(wrapped.find("\n。"), std::string::npos) << wrapped;
    EXPECT_EQ(wrapped.find("\n、"), std::string::npos) << wrapped;
  }
  label.SetSize(100, 400);
  // A space before the break hangs: the centred line stands as if it were not there.
  label.SetText("護衛船団 護衛");
  ASSERT_EQ(label.lineCount(), 2);
  EXPECT_NEAR(label.characterBoxes()[0].bottomLeft.x, -label.characterBoxes()[3].topRight.x, 1.0f);
}

TEST(UiLabel, NeverWrapsInsideALetterWithItsMarksOrAKoreanSyllableOfJamo) {
  std::unique_ptr<TestScene> holder;
  TestScene& scene =
      Make(holder, "UILabel: {width: 30, height: 800, fontSize: 20, overflow: ClampContent}");
  UILabel& label = LabelIn(scene);
  struct Row {
    const char* text;
    std::vector<std::string> neverStartsALine;
  };
  const Row rows[] = {
      // Kana with a combining voicing mark, which itself lies in the range that breaks anywhere.
      {"\u304B\u3099\u304D\u3099\u304F\u3099\u3051\u3099\u3053\u3099", {"\u3099"}},
      // Syllables spelt in conjoining jamo: a vowel or final consonant never opens a line.
      {"\u1112\u1161\u11AB\u1100\u1173\u11AF \u1112\u1161\u11AB\u1100\u1173\u11AF",
       {"\u1161", "\u11AB", "\u1173", "\u11AF"}},
      // Latin letters with combining accents, in a word too long for a line.
      {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", {"\u0301"}},
  };
  for (const Row& row : rows) {
    label.SetText(row.text);
    const std::string wrapped = label.processedText();
    EXPECT_GE(label.lineCount(), 2) << row.text;
    for (const std::string& mark : row.neverStartsALine)
      EXPECT_EQ(wrapped.find("\n" + mark), std::string::npos) << wrapped;
  }
}

TEST(UiLabel, InvalidBytesAndMissingGlyphsDrawAReplacementMark) {
  std::unique_ptr<TestScene> holder;
  TestScene& scene = Make(holder, "UILabel: {width: 400, height: 50}");
  UILabel& label = LabelIn(scene);
  label.SetText(std::string("A\xFF") +
                "B\xF0\x9F\x9B\xB8");  // a stray byte, then a glyph no font has
  EXPECT_EQ(label.processedText(),
            "A\xEF\xBF\xBD"
            "B\xF0\x9F\x9B\xB8");
  ASSERT_EQ(label.characterBoxes().size(), 4u);
  EXPECT_GT(label.characterBoxes()[1].size().x, 0.0f);
  EXPECT_GT(label.characterBoxes()[3].size().x, 0.0f);
  EXPECT_EQ(label.Mesh().size(), 4u) << "each of them draws";
}

TEST(UiLabel, SettingTheSameTextOrSizeCostsNothing) {
  std::unique_ptr<TestScene> holder;
  TestScene& scene = Make(holder, "UILabel: {width: 200, height: 40, text: \"SCORE 100\"}");
  UILabel& label = LabelIn(scene);
  scene.RunTicks(1);
  label.Mesh();
  const int layouts = label.layouts();
  const int rebuilds = label.rebuilds();
  for (int i = 0; i < 100; ++i) {
    label.SetText("SCORE 100");
    label.SetFontSize(24);
    scene.RunTicks(1);
    label.Mesh();
  }
  EXPECT_EQ(label.layouts(), layouts);
  EXPECT_EQ(label.rebuilds(), rebuilds);
  label.SetText("SCORE 101");
  EXPECT_EQ(label.processedText(), "SCORE 101");
  EXPECT_EQ(label.layouts(), layouts + 1);
}

TEST(UiLabel, UpperCasesByUnicodeRules) {
  EXPECT_EQ(TextLayout::UpperCase("über 3 eisberge, ωμέγα"), "ÜBER 3 EISBERGE, ΩΜΈΓΑ");
}

}  // namespace
}  // namespace engine
