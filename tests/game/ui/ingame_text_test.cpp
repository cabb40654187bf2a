/*
 * Runs text spawners in a small scene and checks how their lines are timed, replaced, paused and
 * ended. Two spawners with priorities 5 and 2 create copies of one template under the shared Hud
 * node, and both send their end message to one listener, so its count covers texts from either of
 * them. The static IngameText::existingInstances refers to the live text for which the spawners
 * compete. Scene time moves on through RunTicks and RunSeconds, which is why the checks on endings
 * come after one of them.
 */
#include "game/ui/texts/ingame_text.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/texts/instantiate_ingame_text_base.h"

namespace game {
namespace {

using engine::SceneObject;
using Lines = std::vector<std::string>;

// Counts the messages that texts send when they end.
class TextListener : public engine::Component {
 public:
  int ended = 0;
  void TextEnded() { ++ended; }
  // The name registered here has to match the message setting of the spawners below, or the count
  // stays at zero.
  static void Describe(engine::Type<TextListener>& type) {
    type.Operation("TextEnded", &TextListener::TextEnded);
  }
};
REGISTER_COMPONENT(TextListener, engine::Component);

class IngameTextTest : public ::testing::Test {
 protected:
  IngameTextTest() {
    // The scene member is built before this body runs, so the spawners already exist when their
    // template is added; it has to be there before the first InstantiateText.
    scene.AddTemplate("Text", R"({name: Text, components: [UILabel: {}, IngameText: {}]})");
  }

  InstantiateIngameTextBase& spawner(const char* name) {
    return *scene[std::string("Level/") + name].GetComponent<InstantiateIngameTextBase>();
  }
  std::string Shown(SceneObject* text) { return text->GetComponent<engine::UILabel>()->text(); }
  int ended() { return scene["Level/Listener"].GetComponent<TextListener>()->ended; }

  engine::TestScene scene{R"(
    name: Level
    children:
      - {name: Hud}
      - {name: Listener, components: [TextListener: {}]}
      - name: Hint
        components:
          - InstantiateIngameTextBase:
              {inGameTextPrefab: {template: Text}, uiRootParentName: Hud, priority: 5,
               sendMessageTarget: ../Listener, message: TextEnded}
      - name: Warning
        components:
          - InstantiateIngameTextBase:
              {inGameTextPrefab: {template: Text}, uiRootParentName: Hud, priority: 2,
               sendMessageTarget: ../Listener, message: TextEnded}
  )"};
};

TEST_F(IngameTextTest, ShowsEachLineForItsTimeAndEndsWithItsMessage) {
  // The second line holds a backslash and an n, not a line break, and is expected on the label
  // with a real break. At 1 s a line, the check at 1.1 s falls in the second line and the one at
  // 2.2 s after the end.
  SceneObject* text =
      spawner("Hint").InstantiateText(Lines{"Lift the crate", "Now fly\\nnorth"}, {}, false, 1.0f);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->parent(), &scene["Level/Hud"]);
  EXPECT_EQ(Shown(text), "Lift the crate");
  scene.RunSeconds(1.1f);
  EXPECT_EQ(Shown(text), "Now fly\nnorth");
  EXPECT_EQ(ended(), 0);
  scene.RunSeconds(1.1f);
  EXPECT_EQ(ended(), 1);
  EXPECT_FALSE(IngameText::existingInstances);
}

TEST_F(IngameTextTest, ASmallerPriorityReplacesTheLiveTextAndALargerOneIsDropped) {
  // Kept in a Ref because the object is gone by the check below, which a raw pointer could not
  // show.
  engine::Ref<SceneObject> hint = spawner("Hint").InstantiateText("Hint", "", false, 5.0f);
  SceneObject* warning = spawner("Warning").InstantiateText("Warning", "", false, 5.0f);
  scene.RunTicks(2);
  EXPECT_EQ(IngameText::existingInstances.TryGet(), warning->GetComponent<IngameText>());
  EXPECT_EQ(ended(), 1) << "the replaced hint still sends its message";
  EXPECT_FALSE(hint) << "not returned";

  // Priority 5 loses to the live text's 2. The count still rises to 2, so a dropped text sends its
  // message as well, and whoever waits for the message is not left hanging.
  spawner("Hint").InstantiateText("Second hint", "", false, 5.0f);
  scene.RunTicks(2);
  EXPECT_EQ(IngameText::existingInstances.TryGet(), warning->GetComponent<IngameText>());
  EXPECT_EQ(ended(), 2);
}

TEST_F(IngameTextTest, PerCharacterTimingCountsTheLinesLength) {
  // 40 characters at 0.05 s each give 2.0 s, so the text is still up at 1.9 s and has ended at 2.1
  // s.
  spawner("Hint").InstantiateText(std::string(40, 'x'), "", true, 0.05f);
  EXPECT_FLOAT_EQ(spawner("Hint").TotalDisplayTime(), 2.0f);
  scene.RunSeconds(1.9f);
  EXPECT_EQ(ended(), 0);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(ended(), 1);
}

TEST_F(IngameTextTest, HidingTheHudKeepsALiveTextWhereItWas) {
  SceneObject* text = spawner("Hint").InstantiateText(Lines{"One", "Two"}, {}, false, 1.0f);
  scene.RunSeconds(0.5f);
  scene["Level/Hud"].SetActive(false);
  // Longer than the 2 s both lines take together, so a clock that ran on while hidden would have
  // ended the text.
  scene.RunSeconds(3.0f);
  EXPECT_EQ(ended(), 0) << "sent while paused";
  EXPECT_EQ(IngameText::existingInstances.TryGet(), text->GetComponent<IngameText>());

  scene["Level/Hud"].SetActive(true);
  // With the 0.5 s from before the pause this makes 1.1 s, just past the first line. A clock
  // restarted on return would be at 0.6 s and still show "One".
  scene.RunSeconds(0.6f);
  EXPECT_EQ(Shown(text), "Two");
}

TEST_F(IngameTextTest, ASpawnerEndsOnlyItsOwnText) {
  engine::Ref<SceneObject> text = spawner("Hint").InstantiateText("Mine", "", false, 5.0f);
  spawner("Hint").DestroyedInstantiatedText();
  scene.RunTicks(2);
  EXPECT_EQ(ended(), 1);
  EXPECT_FALSE(text) << "not returned";

  spawner("Warning").InstantiateText("Theirs", "", false, 5.0f);
  // The live text now belongs to the other spawner, so this call must leave it up and the count at
  // 1.
  spawner("Hint").DestroyedInstantiatedText();
  scene.RunTicks(2);
  EXPECT_EQ(ended(), 1);
  EXPECT_TRUE(IngameText::existingInstances);
}

// Needs no spawner: the text sits in the scene and is initialised by hand with a line but no
// times. It refuses, logs the expected error, and its whole object is gone within three ticks.
TEST(IngameTextAlone, WithoutDisplayTimesItIsNotShownAndCleansItselfUp) {
  engine::ExpectErrorLog("Display time is Null or has no entries Text Line 0: Lost");
  engine::TestScene scene(R"({name: Text, components: [UILabel: {}, IngameText: {}]})");
  IngameText& text = *scene["Text"].GetComponent<IngameText>();
  text.Initialize(0, Lines{"Lost"}, Lines{}, std::vector<float>{}, false);
  EXPECT_FALSE(text.initialized());
  scene.RunTicks(3);
  EXPECT_EQ(scene.Find("Text"), nullptr);
}

}  // namespace
}  // namespace game
