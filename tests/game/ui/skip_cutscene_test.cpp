#include "game/ui/cutscenes/skip_cutscene.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/ui/cutscenes/skip_cutscene_widget.h"

namespace game {
namespace {

// A cut-scene state with nothing to play, so that it runs until it is skipped, and the skip
// with its gauge; without a GUI the gauge is made and destroyed plainly.
class SkipCutsceneTest : public ::testing::Test {
 protected:
  SkipCutsceneTest() {
    scene.AddTemplate("Hud/Gauge", "{name: Gauge, components: [SkipCutsceneWidget: {}]}");
    skip = scene["Intro"].GetComponent<SkipCutscene>();
  }
  int Gauges() {
    return static_cast<int>(scene.world().FindObjectsOfType<SkipCutsceneWidget>().size());
  }

  engine::TestScene scene{R"(
    name: Intro
    components:
      - PlayIngameCutsceneState: {}
      - SkipCutscene: {skipCutSceneWidget: {template: Hud/Gauge}, pressTime: 1}
  )"};
  SkipCutscene* skip = nullptr;
};

TEST_F(SkipCutsceneTest, LettingGoEarlyCancelsAndAFullHoldSkips) {
  skip->OnPress(true);
  scene.RunSeconds(0.5f);
  EXPECT_TRUE(skip->skippingInProgess);
  EXPECT_EQ(Gauges(), 1);
  EXPECT_FALSE(skip->SkipTriggered());
  skip->OnPress(false);
  scene.RunTicks(3);
  EXPECT_FALSE(skip->skippingInProgess);
  EXPECT_EQ(Gauges(), 0) << "the gauge goes with the press";

  skip->OnPress(true);
  EXPECT_TRUE(scene.Eventually(1.2f, [&] { return skip->SkipTriggered(); }));
  scene.RunTicks(3);
  EXPECT_EQ(Gauges(), 0);
}

}  // namespace
}  // namespace game
