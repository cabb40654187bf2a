// The line of the mouse's stick on the HUD: while the stick steers it runs from the rest mark out
// to the pointer's dot, whichever way the dot lies, clear of both marks; at rest it is not seen.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/ui/aiming/mouse_stick_display.h"

namespace game {
namespace {

constexpr float kGap = 10;
constexpr float kAlpha = 0.8f;

struct MouseStickLine : ::testing::Test {
  engine::TestScene scene{"{name: Line, components: [Widget: {width: 10, height: 6}]}"};
  engine::SceneObject& line = scene["Line"];
  engine::Widget& widget = *line.GetComponent<engine::Widget>();

  // The middles of the line's two short sides, in the UI's frame.
  std::pair<glm::vec2, glm::vec2> Ends() const {
    const auto c = widget.worldCorners();
    return {glm::vec2(c[0] + c[1]) * 0.5f, glm::vec2(c[2] + c[3]) * 0.5f};
  }
};

TEST_F(MouseStickLine, RunsFromTheRestToTheDotClearOfBothMarks) {
  for (glm::vec2 dot : {glm::vec2(60, 80), glm::vec2(-96, 28), glm::vec2(0, -150)}) {
    SCOPED_TRACE(dot.x);
    MouseStickDisplay::LayTether(line, dot, true, kGap, kAlpha);
    const glm::vec2 way = glm::normalize(dot);
    const auto [from, to] = Ends();
    EXPECT_NEAR(glm::distance(from, way * kGap), 0, 0.6f) << "it starts just off the rest";
    EXPECT_NEAR(glm::distance(to, dot - way * kGap), 0, 0.6f) << "and ends just short of the dot";
    EXPECT_EQ(widget.height, 6) << "keeping its thickness";
    EXPECT_FLOAT_EQ(widget.alpha(), kAlpha);
  }
}

TEST_F(MouseStickLine, IsNotSeenAtRestOrWithTheDotOnTheRestMark) {
  MouseStickDisplay::LayTether(line, {60, 80}, true, kGap, kAlpha);
  ASSERT_GT(widget.alpha(), 0);
  MouseStickDisplay::LayTether(line, {60, 80}, false, kGap, kAlpha);
  EXPECT_EQ(widget.alpha(), 0) << "the stick at rest";
  MouseStickDisplay::LayTether(line, {12, 9}, true, kGap, kAlpha);
  EXPECT_EQ(widget.alpha(), 0) << "no room between the marks";
}

}  // namespace
}  // namespace game
