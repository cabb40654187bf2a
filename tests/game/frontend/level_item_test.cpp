// An entry of a level list: the level it starts, and the game it gets back to.

#include "game/frontend/title/level_item.h"

#include <gtest/gtest.h>

#include "menu_rig.h"

namespace game {
namespace {

class LevelItemTest : public ::testing::Test {
 protected:
  LevelItemTest()
      : rig(R"(
          name: Menu
          children:
            - name: Panel
              children:
                - {name: IceLane, components: [LevelItem: {levelNumber: 2, theParentPanel: /Menu/Panel}]}
        )") {}

  void Click() { rig.scene["Menu/Panel/IceLane"].Send("OnClick"); }

  MenuRig rig;
};

TEST_F(LevelItemTest, StartsItsOwnLevelWhateverTheLastGameWasAndClosesItsPanel) {
  // The level id and index of the game played before.
  rig.manager().currentLevelID = "TUTORIAL";
  rig.manager().currentLevelIndex = 0;

  Click();

  EXPECT_EQ(rig.manager().currentLevelID, "ICE_LANE") << "the result must go to this level";
  EXPECT_EQ(rig.manager().currentLevelIndex, 2);
  EXPECT_TRUE(rig.manager().isBusy);
  EXPECT_FALSE(rig.scene["Menu/Panel"].activeSelf());
}

TEST_F(LevelItemTest, ResumesTheLevelLoadedBehindTheMenuInsteadOfStartingAnother) {
  rig.manager().currentLevelID = "FIRST_WATCH";
  rig.manager().gameState = GameManager::GameState::LevelLoaded;

  Click();

  EXPECT_EQ(rig.manager().currentLevelID, "FIRST_WATCH");
  EXPECT_FALSE(rig.manager().isBusy);
  EXPECT_TRUE(rig.scene["Menu/Panel"].activeSelf());
}

}  // namespace
}  // namespace game
