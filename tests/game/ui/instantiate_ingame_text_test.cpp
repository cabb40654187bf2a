/*
 * Checks how a spawner chooses the text it shows: by language from a database entry, at random
 * from its own list, or again when the language changes. The lookups are static and are tested on
 * an entry built by hand, while the rest runs spawners in a scene and reads the label of the text
 * they create. The last test also depends on the saved language and the loaded text database, both
 * reached through static calls and so not tied to its scene.
 */
#include "game/ui/texts/instantiate_ingame_text.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/ui/texts/ingame_text.h"

namespace game {
namespace {

using engine::SceneObject;
using Lines = std::vector<std::string>;

TEST(InstantiateIngameText, TakesTheTranslationOnlyWhereOneExistsAndIsServed) {
  TextDatabaseData entry;
  entry.FieldID = "Hint_Lift";
  entry.English = {"Lift the crate"};
  entry.VoiceEnglish = {"HintLiftEn"};
  entry.French = {"Soulevez la caisse"};
  entry.FrenchVoice = {"HintLiftFr"};
  // German has a text that is not empty and no voice at all, yet both lookups must give the
  // English lines for it.
  entry.German = {"#N/A"};

  struct Case {
    Language language;
    const char* text;
    const char* voice;
  };
  for (Case c : {Case{Language::French, "Soulevez la caisse", "HintLiftFr"},
                 Case{Language::German, "Lift the crate", "HintLiftEn"},
                 Case{Language::English, "Lift the crate", "HintLiftEn"}}) {
    EXPECT_EQ(InstantiateIngameText::GetLocalizedText(c.language, entry), Lines{c.text});
    EXPECT_EQ(InstantiateIngameText::GetLocalizedVoice(c.language, entry), Lines{c.voice});
  }
}

class SpawnerTest : public ::testing::Test {
 protected:
  SpawnerTest() {
    scene.AddTemplate("Text", R"({name: Text, components: [UILabel: {}, IngameText: {}]})");
  }
  InstantiateIngameText& spawner() {
    return *scene["Level/Tip"].GetComponent<InstantiateIngameText>();
  }

  // Creation is tied to OnDisable here, but InstantiateText can also be called directly. The
  // random test does so twenty times and gets a text each time, so displayOnlyOnce does not limit
  // direct calls.
  engine::TestScene scene{R"(
    name: Level
    children:
      - {name: Hud}
      - name: Tip
        components:
          - InstantiateIngameText:
              inGameTextPrefab: {template: Text}
              uiRootParentName: Hud
              createPrefabEvent: OnDisable
              displayOnlyOnce: true
              pickOneRandom: true
              displayTime: 0.5
              textToDisplay: [North, South, East]
  )"};
};

TEST_F(SpawnerTest, ARandomPickAvoidsTheLastOne) {
  // With three entries, an even pick that ignored the last one would repeat it a third of the time
  // and pass all 19 comparisons about once in 2,200 runs.
  for (int round = 0; round < 20; ++round) {
    // Read before the call, which overwrites it. It is -1 until the first pick, so the first round
    // has nothing to compare with.
    int previous = spawner().previousRandomNr;
    SceneObject* text = spawner().InstantiateText();
    ASSERT_NE(text, nullptr);
    int pick = spawner().previousRandomNr;
    EXPECT_EQ(text->GetComponent<engine::UILabel>()->text(), spawner().textToDisplay[pick]);
    if (previous != -1) EXPECT_NE(pick, previous);
    scene.RunTicks(1);
  }
}

TEST_F(SpawnerTest, ADisableCreatesTheTextOnlyTheFirstTimeWhenAskedTo) {
  // The text hangs under Hud and not under the spawner, so it is not switched off along with Tip
  // and can run out its 0.5 s.
  scene["Level/Tip"].SetActive(false);
  EXPECT_NE(spawner().referenceToPrefab.TryGet(), nullptr);
  scene.RunSeconds(1.0f);
  // Stops the test if the first text is still alive, as the last check could not tell it from a
  // second one.
  ASSERT_FALSE(IngameText::existingInstances);

  scene["Level/Tip"].SetActive(true);
  scene["Level/Tip"].SetActive(false);
  EXPECT_FALSE(IngameText::existingInstances);
}

// A line from the text database that is hidden with the HUD while the player picks another
// language in the pause's options comes back in that language, and goes on where it was.
TEST(InstantiateIngameText, ALineHiddenWhileTheLanguageChangesComesBackInTheNewOne) {
  engine::TestScene scene(R"(
    name: Level
    children:
      - {name: Hud}
      - name: Hint
        components:
          - InstantiateIngameText:
              inGameTextPrefab: {template: Text}
              uiRootParentName: Hud
              createPrefabEvent: OnCommand
              contentSource: Database
              fieldID: FollowMe_TooFarAway
              displayTime: 10
  )");
  scene.AddTemplate("Text", R"({name: Text, components: [UILabel: {}, IngameText: {}]})");
  // Sets the starting language explicitly, since the label is compared with English first; the
  // last line puts English back for whatever runs next.
  LocalisationHelper::SaveToPlayerPrefs(Language::English);
  TextDatabase::LoadDatabase();
  scene.RunTicks(1);
  ASSERT_TRUE(TextDatabase::IsReady());
  SceneObject* text = scene["Level/Hint"].GetComponent<InstantiateIngameText>()->InstantiateText();
  ASSERT_NE(text, nullptr);
  // The same label is read throughout, so the new language has to reach the existing text and not
  // a replacement.
  const auto& label = *text->GetComponent<engine::UILabel>();
  EXPECT_EQ(label.text(), "Too far away");
  scene.RunSeconds(1);

  scene["Level/Hud"].SetActive(false);
  LocalisationHelper::SaveToPlayerPrefs(Language::German);
  // No tick runs between this and the check, so the line must be translated during the activation
  // itself.
  scene["Level/Hud"].SetActive(true);
  EXPECT_EQ(label.text(), "Zu weit weg");
  // Adds up to 9 of the 10 s; the 2 s after it pass the end. The hidden spell takes no scene time.
  scene.RunSeconds(8);
  EXPECT_TRUE(text->activeSelf()) << "its time goes on where it was";
  scene.RunSeconds(2);
  EXPECT_FALSE(IngameText::existingInstances) << "and ends when it would have";
  LocalisationHelper::SaveToPlayerPrefs(Language::English);
}

}  // namespace
}  // namespace game
