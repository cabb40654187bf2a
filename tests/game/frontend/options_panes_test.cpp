/*
 * Exercises the option screens' widgets in small scenes written as text, reading results from the
 * widgets themselves. The volume test drives a slider and follows its value into the audio
 * categories and back. The language tests wait for a table to fill itself from a text database and
 * an item template, then walk the key links between its entries and the close button. The last two
 * tests call static helpers directly: one builds a long list and lays it out, the other formats a
 * build number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_table.h"
#include "game/frontend/options/display_build_number_label.h"
#include "game/frontend/options/language_selection_table.h"
#include "game/frontend/options/selection_table.h"
#include "game/world/audio/sound_director_extensions.h"

namespace game {
namespace {

TEST(AudioCategoryVolumeSlider, OpensAtTheChosenVolumeAndSetsTheCategoryAndItsSlave) {
  // The slider object starts inactive so that the audio, both categories and the 0.6 volume exist
  // before it is switched on. Activating it earlier would leave it no chosen volume to open at.
  engine::TestScene scene(R"(
    name: Slider
    active: false
    components:
      - UISlider: {}
      - AudioCategoryVolumeSlider: {category: IngameAudio, slaveCategory: MenuAudio,
                                    minVolume: 0.2, maxVolume: 1}
  )");
  engine::Audio audio(scene.world(), engine::Audio::Output::None);
  audio.AddCategory("IngameAudio");
  audio.AddCategory("MenuAudio");
  audio.SetVolume("IngameAudio", 0.6f);
  scene["Slider"].SetActive(true);
  engine::UISlider& slider = *scene["Slider"].GetComponent<engine::UISlider>();
  // The position is the volume's place within the range: (0.6 - 0.2) / (1 - 0.2) = 0.5.
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);

  slider.SetValue(1);
  EXPECT_FLOAT_EQ(audio.volume("IngameAudio"), 1);
  EXPECT_FLOAT_EQ(audio.volume("MenuAudio"), 1);

  // Muted for a moment, the category keeps the player's choice for when it returns.
  SoundDirectorExtensions::MuteCategory("IngameAudio", 0);
  // Position 0.5 maps back to 0.2 + 0.5 * 0.8 = 0.6. While muted, that value goes to the
  // remembered volume and the audible one stays at 0.
  slider.SetValue(0.5f);
  EXPECT_FLOAT_EQ(audio.volume("IngameAudio"), 0);
  EXPECT_FLOAT_EQ(SoundDirectorExtensions::GetUnmutedCategoryVolume("IngameAudio"), 0.6f);
}

// The language pane with its close button, for the languages the game is translated into.
class LanguageTableTest : public ::testing::Test {
 protected:
  // The scene member is built before this body runs, so the texts and the item template can be
  // added to it here. Both must be in place before a test lets the table initialize.
  LanguageTableTest() {
    scene.library().AddDataText("TextDatabase", R"(
      type: TextDatabase
      dataArray:
        - {FieldID: Language_English, English: [English]}
        - {FieldID: Language_Spanish, English: [Spanish], Spanish: [Español]}
    )");
    scene.AddTemplate("Test/LanguageItem", R"(
      name: Item
      components: [UIToggle: {}, UIKeyNavigation: {}, LanguageTableItem: {label: Label}]
      children: [{name: Label, components: [UILabel: {}]}]
    )");
  }
  LanguageSelectionTable& table() {
    return *scene["Pane/Table"].GetComponent<LanguageSelectionTable>();
  }
  // Dereferences without a check, so the entry must carry a UIKeyNavigation. The item template and
  // the close button both do.
  engine::UIKeyNavigation& keys(engine::SceneObject& entry) {
    return *entry.GetComponent<engine::UIKeyNavigation>();
  }

  engine::TestScene scene{R"(
    name: Pane
    children:
      - name: Table
        components:
          - UITable: {}
          - LanguageSelectionTable: {itemPrefab: {template: Test/LanguageItem},
                                     closeButton: ../Close, maxEntriesPerColumn: 2}
      - {name: Close, components: [UIKeyNavigation: {}]}
  )"};
};

TEST_F(LanguageTableTest, ListsEveryLanguageInColumnsAndChainsTheKeysThroughTheCloseButton) {
  // Languages without a name in the table read as their own name, with an error for the row.
  engine::ExpectErrorLog("Failed Fetching : Language_");
  ASSERT_TRUE(scene.Eventually(0.5f, [&] { return table().initialized(); }));
  const int count = static_cast<int>(table().languages.size());
  // Guards the index count - 2 further down, which needs at least two entries.
  ASSERT_GE(count, 2);
  // This is a division by maxEntriesPerColumn, 2, rounded up: five languages would need (5 + 1) /
  // 2 = 3 columns, four would need 2.
  EXPECT_EQ(scene["Pane/Table"].GetComponent<engine::UITable>()->columns, (count + 1) / 2);
  EXPECT_EQ(scene["Pane/Table/0_English/Label"].GetComponent<engine::UILabel>()->text(), "English");

  engine::SceneObject& first = scene["Pane/Table/0_English"];
  // The last entry is found by position, since its name depends on how many languages the game
  // lists.
  engine::SceneObject& last = *scene["Pane/Table"].children().back();
  engine::SceneObject& close = scene["Pane/Close"];
  EXPECT_EQ(keys(first).onUp.TryGet(), &close);
  EXPECT_EQ(keys(last).onDown.TryGet(), &close);
  EXPECT_EQ(keys(*scene["Pane/Table"].children()[count - 2]).onDown.TryGet(), &last)
      << "Down from the next to last entry reaches the last one";
  EXPECT_EQ(keys(close).onUp.TryGet(), &last);
  EXPECT_TRUE(keys(close).startsSelected);
}

// Eleven is the smallest count that gives an index of two digits. Sorted as text, 10 would land
// between 1 and 2, so an order taken from names instead of numbers shows up here and not with ten
// entries.
TEST(SelectionTable, LaysElevenEntriesOutInListOrderAsTheKeysMove) {
  engine::TestScene scene(R"(
    - {name: Table, components: [UITable: {cellSize: [100, 20]}]}
    - {name: Item, active: false, components: [Widget: {}, UIKeyNavigation: {}]}
  )");
  std::vector<std::string> names;
  names.reserve(11);
  for (int i = 0; i < 11; ++i) names.push_back("Level" + std::to_string(i));
  std::vector<engine::SceneObject*> entries =
      SelectionTable::Build(scene["Table"], scene["Item"], names, 1);
  ASSERT_EQ(entries.size(), 11u);
  for (engine::SceneObject* entry : entries) entry->SetActive(true);
  scene["Table"].GetComponent<engine::UITable>()->Reposition();
  // A smaller y is further down the list. The strict comparison also rejects two entries sharing a
  // row.
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_LT(entries[i]->localPosition().y, entries[i - 1]->localPosition().y) << i;
}

TEST(DisplayBuildNumberLabel, DotsLongBuildNumbersForReading) {
  // Dots follow the second and the fifth character, and what remains forms the last group. Five
  // characters or fewer are not simply cut the same way: 12345 comes back unchanged.
  EXPECT_EQ(DisplayBuildNumberLabel::Dotted("123456"), "12.345.6");
  EXPECT_EQ(DisplayBuildNumberLabel::Dotted("12345"), "12345");
}

}  // namespace
}  // namespace game
