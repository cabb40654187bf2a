#include "game/frontend/loading/tip_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "menu_rig.h"

namespace game {
namespace {

using Mode = TipView::DisplayMode;

// A tip view with three tips, outside any level; each loading screen enables it once.
class TipViewTest : public ::testing::Test {
 protected:
  TipViewTest() {
    view().tipObjects = {&scene["Tips/A"], &scene["Tips/B"], &scene["Tips/C"]};
    scene["Tips"].SetActive(false);
  }
  TipView& view() { return *scene["Tips"].GetComponent<TipView>(); }
  // Enables the view as a loading screen would and names the one tip that it shows.
  std::string NextLoadingScreen() {
    scene.RunTicks(1);  // one loading screen to a tick
    scene["Tips"].SetActive(false);
    scene["Tips"].SetActive(true);
    std::string shown;
    for (const char* tip : {"A", "B", "C"}) {
      if (scene[std::string("Tips/") + tip].activeSelf()) shown += tip;
    }
    return shown;
  }

  engine::TestScene scene{R"(
    name: Tips
    components: [TipView]
    children: [{name: A}, {name: B}, {name: C}]
  )"};
};

TEST_F(TipViewTest, InSequenceEachTipShowsOncePerCycleThenTheCycleStartsAgain) {
  view().displayMode = Mode::Sequence;
  std::string seen;
  for (int i = 0; i < 4; ++i) seen += NextLoadingScreen() + " ";
  EXPECT_EQ(seen, "A B C A ");
}

TEST_F(TipViewTest, RandomTipsCoverTheListOncePerCycleAndCanStartWithTheFirst) {
  view().displayMode = Mode::Random;
  view().alwaysStartWithFirstTip = true;
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::string seen = NextLoadingScreen();
    EXPECT_EQ(seen, "A");
    seen += NextLoadingScreen();
    seen += NextLoadingScreen();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, "ABC") << "cycle " << cycle;
  }
}

TEST_F(TipViewTest, HasATipToShowByModeAndNeverWithAnEmptyList) {
  struct Case {
    Mode mode;
    bool expected;
  };
  // Outside a level no tip is level-specific.
  for (Case c : {Case{Mode::Random, true}, Case{Mode::Sequence, true},
                 Case{Mode::LevelSpecificOrRandom, true}, Case{Mode::LevelSpecific, false},
                 Case{Mode::LevelSpecificUnShowned, false}}) {
    view().displayMode = c.mode;
    EXPECT_EQ(view().HasTipToShow(), c.expected) << static_cast<int>(c.mode);
  }
  view().displayMode = Mode::LevelSpecificOrRandom;
  EXPECT_EQ(NextLoadingScreen().size(), 1u) << "a random tip in place of the level's";

  view().tipObjects.clear();
  view().Reset();
  view().displayMode = Mode::Random;
  EXPECT_FALSE(view().HasTipToShow());
  EXPECT_EQ(NextLoadingScreen(), "") << "and enabling it shows nothing";
}

// The loading screen's tips under the game's systems: two levels' own tips and three for any
// level.
TEST(TipViewInALevel, GivesTheLevelsOwnTipFirstThenAnotherTipAtEveryLoad) {
  MenuRig rig(R"(
    name: Tips
    components: [TipView: {displayMode: LevelSpecificOrRandom,
                           tipObjects: [Tip_TUTORIAL, Tip_FIRST_WATCH, Tip_Lock, Tip_Low, Tip_Coffee]}]
    children: [{name: Tip_TUTORIAL}, {name: Tip_FIRST_WATCH}, {name: Tip_Lock}, {name: Tip_Low},
               {name: Tip_Coffee}]
  )");
  auto load = [&](const char* level) {
    rig.scene.RunTicks(1);
    rig.manager().currentLevelID = level;
    // The screen switches its panel on, off and on again as it opens: still one tip.
    for (int opening = 0; opening < 2; ++opening) {
      rig.menu().SetActive(false);
      rig.menu().SetActive(true);
    }
    std::string shown;
    for (engine::SceneObject* tip : rig.menu().children())
      if (tip->activeSelf()) shown += tip->name();
    return shown;
  };
  std::vector<std::string> seen;
  for (int i = 0; i < 12; ++i) seen.push_back(load("TUTORIAL"));
  EXPECT_EQ(seen[0], "Tip_TUTORIAL");
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_NE(seen[i], seen[i - 1]) << "load " << i;
    EXPECT_NE(seen[i], "Tip_FIRST_WATCH") << "another level's tip, at load " << i;
  }
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()),
            (std::set<std::string>{"Tip_TUTORIAL", "Tip_Lock", "Tip_Low", "Tip_Coffee"}));
  EXPECT_EQ(load("FIRST_WATCH"), "Tip_FIRST_WATCH");
  EXPECT_NE(load("FIRST_WATCH"), "Tip_FIRST_WATCH") << "its own tip once in a cycle";
}

}  // namespace
}  // namespace game
