/*
 * Checks the achievement pop-up in a small hand-written scene, the component that queues
 * achievements, and the layout of the shipped prefab. A pop-up is given its definition first and
 * played afterwards; playing fills the title and the icon and takes the root widget's alpha from 0
 * to 1 and back. The tests judge it by that alpha, the child widgets and their corners.
 */
#include "game/ui/popups/achievement_pop_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "game/core/services/messages/achievement_reported_message.h"
#include "game/ui/popups/display_achivement_pop_up.h"

namespace game {
namespace {

// Found from this source file's own path, three folders up from tests/game/ui. Moving the file to
// another depth breaks it.
const std::filesystem::path kContent =
    std::filesystem::path(__FILE__).parent_path() / "../../../content";

class AchievementPopUpTest : public ::testing::Test {
 protected:
  // Assigns the achievement but does not play it, so each test starts with a hidden pop-up.
  AchievementPopUpTest() {
    popUp = scene["PopUp"].GetComponent<AchievementPopUp>();
    AchievementDefinition keepOut;
    keepOut.shortID = "KeepOut";
    keepOut.description = {"Keep Out", "Stop every boarding", "Stopped every boarding",
                           "AchievementIcons/KeepOut"};
    popUp->AssignAchivement(keepOut);
  }
  float Alpha() { return scene["PopUp"].GetComponent<engine::Widget>()->alpha(); }

  engine::TestScene scene{R"(
    name: PopUp
    components:
      - Widget: {}
      - AchievementPopUp: {titleLabel: Title, descriptionLabel: Text, iconImage: Icon}
    children:
      - {name: Title, components: [UILabel: {}]}
      - {name: Text, components: [UILabel: {}]}
      - {name: Icon, components: [UISprite: {atlas: achievements}]}
  )"};
  AchievementPopUp* popUp = nullptr;
};

TEST_F(AchievementPopUpTest, FadesInHoldsAndFadesOutInTwoSeconds) {
  EXPECT_EQ(Alpha(), 0);
  popUp->Play();
  EXPECT_EQ(scene["PopUp/Title"].GetComponent<engine::UILabel>()->text(), "Keep Out");
  // The icon path AchievementIcons/KeepOut has to arrive as the sprite name keepout, without its
  // folder and in lower case.
  EXPECT_EQ(scene["PopUp/Icon"].GetComponent<engine::UISprite>()->sprite, "keepout");
  // Just past a fade-in of half a second. The pop-up then stays at full alpha until at least 1.45
  // seconds (0.55 + 0.9) and has to be finished by 2.15.
  scene.RunSeconds(0.55f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(scene.Throughout(0.9f, [&] { return popUp->IsPlaying() && Alpha() == 1; }));
  EXPECT_TRUE(scene.Eventually(0.7f, [&] { return !popUp->IsPlaying(); }));
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(AchievementPopUpTest, StoppingHidesAtOnce) {
  popUp->Play();
  // By now the pop-up is fully visible, so Stop has something to hide.
  scene.RunSeconds(0.6f);
  popUp->Stop();
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(popUp->IsPlaying());
  // Longer than the rest of the sequence: a fade that kept running after Stop would show in the
  // alpha.
  scene.RunSeconds(2);
  EXPECT_EQ(Alpha(), 0);
}

TEST(DisplayAchivementPopUp, IgnoresReportsOutsideALevelAndResetEmptiesTheQueue) {
  engine::TestScene scene("{name: Hud, components: [DisplayAchivementPopUp: {}]}");
  auto* display = scene["Hud"].GetComponent<DisplayAchivementPopUp>();
  display->OnAchievementReported(AchievementReportedMessage("KeepOut"));
  EXPECT_TRUE(display->achievementQueue.empty()) << "no level is being played";
  // Filled directly, because reports are ignored while no level is played.
  display->achievementQueue = {"KeepOut", "RoundHouse"};
  display->Reset();
  EXPECT_TRUE(display->achievementQueue.empty());
  EXPECT_FALSE(display->Displaying());
}

// The pop-up as the game ships it: once shown, its icon and both lines lie inside its plate,
// the row starting at the plate's margin and standing in its middle.
TEST(AchievementPopUpAsShipped, LaysItsIconAndTextsOutInsideItsPlate) {
  // Has to come before the scene, whose template is loaded from the content folder.
  engine::SetContentFolder(kContent);
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");
  engine::TestScene scene(
      "{name: Hud, children: [{name: PopUp, template: Prefabs/GUI/Hud/AchievementPopUp}]}");
  auto* popUp = scene["Hud/PopUp"].GetComponent<AchievementPopUp>();
  AchievementDefinition keepOut;
  keepOut.shortID = "KeepOut";
  keepOut.description = {"Keep Out", "Stop every boarding", "Stopped every boarding",
                         "AchievementIcons/KeepOut"};
  popUp->AssignAchivement(keepOut);
  popUp->Play();
  // Gives the layout a tick to place the widgets before their corners are read.
  scene.RunTicks(1);
  auto box = [&](const char* path) {
    const auto corners =
        scene[std::string("Hud/PopUp/") + path].GetComponent<engine::Widget>()->worldCorners();
    return std::pair{glm::vec2(corners[0]), glm::vec2(corners[2])};  // bottom left, top right
  };
  const auto [plateLow, plateHigh] = box("Plate");
  const glm::vec2 plateMiddle = (plateLow + plateHigh) * 0.5f;
  for (const char* path :
       {"Plate/Left/Row/Icon", "Plate/Left/Row/Texts/Title", "Plate/Left/Row/Texts/Description"}) {
    SCOPED_TRACE(path);
    const auto [low, high] = box(path);
    // The margin of 10 is asked for on the left only; on the other sides the widgets just must not
    // stick out of the plate.
    EXPECT_GE(low.x, plateLow.x + 10);
    EXPECT_LE(high.x, plateHigh.x);
    EXPECT_GE(low.y, plateLow.y);
    EXPECT_LE(high.y, plateHigh.y);
  }
  const auto [iconLow, iconHigh] = box("Plate/Left/Row/Icon");
  EXPECT_NEAR((iconLow.y + iconHigh.y) / 2, plateMiddle.y, 1) << "the icon in the plate's middle";
  // The two lines are measured as one block, since neither the title nor the description has to be
  // in the middle by itself.
  const auto [textsLow, textsHigh] = box("Plate/Left/Row/Texts");
  EXPECT_NEAR((textsLow.y + textsHigh.y) / 2, plateMiddle.y, 1);
  EXPECT_GT(textsLow.x, iconHigh.x) << "the texts beside the icon, not over it";
}

}  // namespace
}  // namespace game
