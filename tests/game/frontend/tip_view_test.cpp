#include "game/frontend/loading/tip_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/player/controls/control_manager.h"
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

// A tip view under the game's systems, as the loading screen has it; each load is a tick of its
// own, and the screen switches its panel on, off and on again as it opens.
class TipViewInALevel : public ::testing::Test {
 protected:
  explicit TipViewInALevel(const char* tips = R"(
    name: Tips
    components: [TipView: {displayMode: LevelSpecificOrRandom,
                           tipObjects: [Tip_TUTORIAL, Tip_Lock, Tip_Low, Tip_Coffee]}]
    children: [{name: Tip_TUTORIAL}, {name: Tip_Lock}, {name: Tip_Low}, {name: Tip_Coffee}]
  )")
      : rig(tips) {}
  TipView& view() { return *rig.menu().GetComponent<TipView>(); }
  std::string Load(const char* level) {
    rig.scene.RunTicks(1);
    rig.manager().currentLevelID = level;
    for (int opening = 0; opening < 2; ++opening) {
      rig.menu().SetActive(false);
      rig.menu().SetActive(true);
    }
    std::string shown;
    for (engine::SceneObject* tip : rig.menu().children())
      if (tip->activeSelf()) shown += tip->name();
    return shown;
  }
  MenuRig rig;
};

TEST_F(TipViewInALevel, ShowsTheLevelsOwnTipAtEveryLoadAndARandomOneForALevelWithout) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Load("TUTORIAL"), "Tip_TUTORIAL") << "load " << i;
  // Another level has no tip of its own: one tip of a new cycle, each once in it.
  std::set<std::string> seen;
  for (int i = 0; i < 4; ++i) seen.insert(Load("FIRST_WATCH"));
  EXPECT_EQ(seen, (std::set<std::string>{"Tip_TUTORIAL", "Tip_Lock", "Tip_Low", "Tip_Coffee"}));
}

TEST_F(TipViewInALevel, HasAnUnshownLevelTipOnlyUntilTheLevelsTipIsShownInTheCycle) {
  view().displayMode = TipView::DisplayMode::LevelSpecificUnShowned;
  view().Reset();  // a new cycle, whatever the rig's own opening showed
  rig.manager().currentLevelID = "TUTORIAL";
  EXPECT_TRUE(view().HasTipToShow());
  EXPECT_EQ(Load("TUTORIAL"), "Tip_TUTORIAL");
  EXPECT_FALSE(view().HasTipToShow()) << "shown in this cycle";
  EXPECT_EQ(Load("TUTORIAL"), "Tip_TUTORIAL") << "shown whenever it exists all the same";
}

// The shipped loading screen: a level retried again and again shows another tip at every load,
// each tip once before any comes again, and none of them is any level's own.
TEST(ShippedLoadingTips, EveryLoadOfOneLevelShowsAnotherTipThatSuitsAnyLevel) {
  engine::SetContentFolder(engine::GameContentFolder());
  MenuRig rig(
      "name: Root\ncomponents: [UIRoot: {height: 1080}]\n"
      "children: [{name: Screen, template: Menus/LoadingScreen}]",
      {}, MenuRig::kCampaign);
  engine::ExpectErrorLog("no input device manager");
  rig.controls().SelectControlScheme(ControlSchemeID::KeyboardMouse);
  rig.scene["Menu/Screen/Normal"].SetActive(true);
  engine::SceneObject& tips = rig.scene["Menu/Screen/Normal/Tips"];
  TipView& view = *tips.GetComponent<TipView>();
  view.Reset();  // the cycle starts with the first load below
  const std::size_t count = view.tipObjects.size();
  ASSERT_GE(count, 3u);
  std::vector<std::string> seen;
  for (std::size_t load = 0; load < 2 * count; ++load) {
    rig.scene.RunTicks(1);
    rig.manager().SetCurrentLevel("TUTORIAL");
    tips.SetActive(false);
    tips.SetActive(true);
    std::vector<std::string> shown;
    for (engine::SceneObject* tip : tips.children())
      if (tip->activeSelf()) shown.push_back(tip->name());
    ASSERT_EQ(shown.size(), 1u) << "load " << load;
    seen.push_back(shown.front());
  }
  for (std::size_t cycle = 0; cycle < 2; ++cycle) {
    const std::set<std::string> once(seen.begin() + cycle * count,
                                     seen.begin() + (cycle + 1) * count);
    EXPECT_EQ(once.size(), count) << "each tip once in cycle " << cycle;
  }
  for (const LevelDefinition& level : rig.manager().Levels())
    for (const engine::Ref<engine::SceneObject>& tip : view.tipObjects)
      EXPECT_EQ(tip->name().find(level.levelID), std::string::npos)
          << tip->name() << " belongs to " << level.levelID;
}

}  // namespace
}  // namespace game
