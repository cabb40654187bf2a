#include "game/frontend/loading/tip_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"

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

}  // namespace
}  // namespace game
