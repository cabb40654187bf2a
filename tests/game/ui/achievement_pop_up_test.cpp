#include "game/ui/popups/achievement_pop_up.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "game/core/services/messages/achievement_reported_message.h"
#include "game/ui/popups/display_achivement_pop_up.h"

namespace game {
namespace {

class AchievementPopUpTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(scene["PopUp/Icon"].GetComponent<engine::UISprite>()->sprite, "keepout");
  scene.RunSeconds(0.55f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(scene.Throughout(0.9f, [&] { return popUp->IsPlaying() && Alpha() == 1; }));
  EXPECT_TRUE(scene.Eventually(0.7f, [&] { return !popUp->IsPlaying(); }));
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(AchievementPopUpTest, StoppingHidesAtOnce) {
  popUp->Play();
  scene.RunSeconds(0.6f);
  popUp->Stop();
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(popUp->IsPlaying());
  scene.RunSeconds(2);
  EXPECT_EQ(Alpha(), 0);
}

TEST(DisplayAchivementPopUp, IgnoresReportsOutsideALevelAndResetEmptiesTheQueue) {
  engine::TestScene scene("{name: Hud, components: [DisplayAchivementPopUp: {}]}");
  auto* display = scene["Hud"].GetComponent<DisplayAchivementPopUp>();
  display->OnAchievementReported(AchievementReportedMessage("KeepOut"));
  EXPECT_TRUE(display->achievementQueue.empty()) << "no level is being played";
  display->achievementQueue = {"KeepOut", "RoundHouse"};
  display->Reset();
  EXPECT_TRUE(display->achievementQueue.empty());
  EXPECT_FALSE(display->Displaying());
}

}  // namespace
}  // namespace game
