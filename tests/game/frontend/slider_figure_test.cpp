/*
 * The figure beside a slider is tested first as a plain conversion from value and step count to
 * text, then on live sliders in a menu, where one tick must bring up the starting figure and later
 * changes must replace it.
 */
#include "game/frontend/options/slider_figure.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "menu_rig.h"

namespace game {
namespace {

TEST(SliderFigureTest, StepsCountFromTheLeftEndAndSmoothSlidersShowAPercentage) {
  struct Case {
    float value;
    int steps;
    const char* figure;
  };
  // Steps include both ends, so the figure is the value times one less than the steps, rounded:
  // 0.29 with 11 steps is 2.9 and shows 3. With no steps or a single one the slider counts as
  // smooth, and 0.456 shows 46%. Values outside 0 to 1 are held to the nearer end.
  const Case cases[] = {
      {0.0f, 11, "0"},   {0.5f, 11, "5"},  {1.0f, 11, "10"}, {0.2f, 11, "2"},
      {0.29f, 11, "3"},  {0.5f, 3, "1"},   {0.0f, 0, "0%"},  {0.456f, 0, "46%"},
      {1.0f, 1, "100%"}, {-0.5f, 11, "0"}, {1.5f, 11, "10"}, {1.5f, 0, "100%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SliderFigure::FigureFor(c.value, c.steps), c.figure)
        << c.value << " with " << c.steps << " steps";
}

// Two sliders with their figures beside them: one of eleven steps, one smooth; and one whose
// figure has no label, which must leave it be.
class SliderFigureOnScreenTest : public ::testing::Test {
 protected:
  std::string label(const char* slider) {
    return rig.scene[std::string("Menu/") + slider + "/Figure"]
        .GetComponent<engine::UILabel>()
        ->text();
  }
  engine::UISlider& slider(const char* name) {
    return *rig.scene[std::string("Menu/") + name].GetComponent<engine::UISlider>();
  }

  MenuRig rig{
      "name: Sliders\n"
      "children:\n"
      "  - name: Aim\n"
      "    components: [UISlider: {value: 0.5, numberOfSteps: 11}, SliderFigure: {figure: "
      "Figure}]\n"
      "    children: [{name: Figure, components: [UILabel: {text: \"\"}]}]\n"
      "  - name: Volume\n"
      "    components: [UISlider: {value: 0.25}, SliderFigure: {figure: Figure}]\n"
      "    children: [{name: Figure, components: [UILabel: {text: \"\"}]}]\n"
      "  - name: Bare\n"
      "    components: [UISlider: {value: 0.25}, SliderFigure: {figure: Figure}]\n"
      "    children: [{name: Figure}]\n"};
};

TEST_F(SliderFigureOnScreenTest, ShowsTheSettingAtOnceAndFollowsEveryChange) {
  rig.scene.RunTicks(1);
  EXPECT_EQ(label("Aim"), "5");
  EXPECT_EQ(label("Volume"), "25%");

  // No tick runs between setting and reading, so the figure has to be rewritten within SetValue
  // itself.
  slider("Aim").SetValue(0.2f);
  EXPECT_EQ(label("Aim"), "2");
  slider("Aim").SetValue(1.0f);
  EXPECT_EQ(label("Aim"), "10");
  slider("Volume").SetValue(0.0f);
  EXPECT_EQ(label("Volume"), "0%");
  slider("Bare").SetValue(0.75f);  // nothing to write to
}

}  // namespace
}  // namespace game
