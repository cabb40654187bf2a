#include "game/ui/layout/clear_label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"

namespace game {
namespace {

using Entry = LabelLayout::Entry;
using engine::Rect;

constexpr float kGap = LabelLayout::kGap;
const Rect kView{-640, -360, 1280, 720};

int a, b, c;  // who asks

std::vector<float> Solved(const std::vector<Entry>& entries) {
  std::vector<float> out;
  LabelLayout::Solve(entries, kView, out);
  return out;
}

// Two markers on one spot ("LAND HERE" and a ring's place): the one of lower priority goes just
// under the other, whichever asked first; of the same priority, the first to ask stays.
TEST(LabelLayout, OfTwoLabelsOnOneSpotTheLesserGoesJustUnder) {
  const Rect spot{-60, 0, 120, 30};
  EXPECT_EQ(Solved({{&a, spot, 0}, {&b, spot, 1}}), (std::vector<float>{-30 - kGap, 0}));
  EXPECT_EQ(Solved({{&a, spot, 1}, {&b, spot, 0}}), (std::vector<float>{0, -30 - kGap}));
  EXPECT_EQ(Solved({{&a, spot, 0}, {&b, spot, 0}}), (std::vector<float>{0, -30 - kGap}));
  // Half over each other: the short way out, up.
  EXPECT_EQ(Solved({{&a, spot, 1}, {&b, {-60, 20, 120, 30}, 0}}),
            (std::vector<float>{0, 10 + kGap}));
  // Side by side, or one over the other with room between: nothing moves.
  EXPECT_EQ(Solved({{&a, spot, 1}, {&b, {70, 0, 120, 30}, 0}}), (std::vector<float>{0, 0}));
  EXPECT_EQ(Solved({{&a, spot, 1}, {&b, {-60, 30, 120, 30}, 0}}), (std::vector<float>{0, 0}));
}

// Three on one spot stack round the one that matters most: the next under it, the last over it.
TEST(LabelLayout, ThreeOnOneSpotStack) {
  const Rect spot{-60, 0, 120, 30};
  EXPECT_EQ(Solved({{&a, spot, 0}, {&b, spot, 2}, {&c, spot, 1}}),
            (std::vector<float>{30 + kGap, 0, -30 - kGap}));
}

// A plate never moves and comes first; a label under the banner at the top of the view cannot
// go over it, and goes under it, however far; one under a plate at the bottom goes over it.
TEST(LabelLayout, ALabelGoesClearOfAPlateInsideTheView) {
  const Rect banner{-340, 240, 680, 120};  // up to the view's top
  const Rect label{-40, 300, 80, 30};
  const int all = LabelKeepOut::kAll;
  EXPECT_EQ(Solved({{&a, label, 5}, {nullptr, banner, all}}),
            (std::vector<float>{240 - kGap - 330, 0}));
  const Rect card{-640, -360, 500, 226};  // down to the view's bottom
  EXPECT_EQ(Solved({{nullptr, card, all}, {&a, {-300, -350, 80, 30}, 0}}),
            (std::vector<float>{0, -134 + kGap + 350}));
  // Clear of the plate, but the other label is in the way there: on under that too.
  EXPECT_EQ(Solved({{&b, {-40, 200, 80, 30}, 9}, {&a, label, 0}, {nullptr, banner, all}}),
            (std::vector<float>{0, 200 - kGap - 330, 0}));
}

// Nowhere to go inside the view: it stays where it prints.
TEST(LabelLayout, ALabelWithNoRoomStays) {
  const Rect everything = kView;
  EXPECT_EQ(Solved({{nullptr, everything, LabelKeepOut::kAll}, {&a, {0, 0, 80, 30}, 0}}),
            (std::vector<float>{0, 0}));
}

// A HUD with a plate at the top for the labels to keep clear of; each test adds its marker.
constexpr char kHudWithAPlate[] = R"(
    name: Hud
    components: [UIRoot: {height: 720}, UIPanel: {}]
    children:
      - name: Plate
        position: [0, 300, 0]
        components: [UISprite: {width: 680, height: 120}, LabelKeepOut: {}])";

// In the game: the label of a marker that comes under a plate moves out from under it the frame
// after, stays out while the plate shows, whatever else moves it meanwhile, and goes back home
// when the plate fades.
TEST(ClearLabel, MovesOutFromUnderAPlateWhileItShowsAndBackAfter) {
  engine::TestScene scene(std::string(kHudWithAPlate) + R"(
      - name: Marker
        position: [0, 290, 0]
        children:
          - name: Text
            components:
              - UILabel: {text: "2382 m", fontSize: 30, width: 300, height: 36}
              - ClearLabel: {}
  )");
  engine::SceneObject& text = scene["Hud/Marker/Text"];
  scene.RunTicks(3);
  auto* label = text.GetComponent<engine::UILabel>();
  const float printedTop = label->printedSize().y / 2;
  EXPECT_NEAR(text.position().y + printedTop, 240 - kGap, 2) << "just under the plate";
  EXPECT_NEAR(text.localPosition().y, text.GetComponent<ClearLabel>()->applied().y, 1e-3f);

  // The marker follows its boat down a little: the label still stands just under the plate.
  scene["Hud/Marker"].SetLocalPosition({0, 280, 0});
  scene.RunTicks(2);
  EXPECT_NEAR(text.position().y + printedTop, 240 - kGap, 2);

  scene["Hud/Plate"].GetComponent<engine::Widget>()->SetAlpha(0);
  scene.RunTicks(2);
  EXPECT_NEAR(text.localPosition().y, 0, 1e-3f) << "home once the plate has gone";
  EXPECT_NEAR(text.position().y, 280, 1e-3f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A marker's frame is a plate for the words of markers that matter less ("LOCK ON" goes clear of
// the launch's mark), but not for those that matter as much, nor for the marker's own words,
// even as the frame pops past them.
TEST(LabelLayout, AMarkersFrameMovesOnlyTheWordsOfOthers) {
  int launch, lockOn;
  const Rect frame{-32, -32, 64, 64};
  const Rect words{-60, -20, 120, 30};
  std::vector<float> out;
  LabelLayout::Solve({{nullptr, frame, 3, &launch}, {&a, words, 2, &launch}}, kView, out);
  EXPECT_EQ(out, (std::vector<float>{0, 0}));
  LabelLayout::Solve({{nullptr, frame, 3, &launch}, {&a, words, 1, &lockOn}}, kView, out);
  EXPECT_EQ(out, (std::vector<float>{0, -32 - kGap - 10}));
  LabelLayout::Solve({{nullptr, frame, 3, &launch}, {&a, words, 3, &lockOn}}, kView, out);
  EXPECT_EQ(out, (std::vector<float>{0, 0}));
}

// The label's way out is the shortest that lands it clear of everything in its way and inside the
// view: past a gap too narrow for it, or the other way when the short one leaves the view. A
// plate only moves the words of labels that matter less than it.
TEST(LabelLayout, ALabelTakesTheShortestWayThatIsClearOfAllAndInView) {
  const int all = LabelKeepOut::kAll;
  const struct {
    const char* what;
    std::vector<Entry> entries;
    float moved;
  } cases[] = {
      {"a plate under the top edge: down, not out of the view",
       {{nullptr, {-200, 280, 400, 60}, all}, {&a, {-40, 300, 80, 30}, 0}},
       280 - kGap - 30 - 300},
      {"two plates with a gap too narrow between: past both, the shorter way",
       {{nullptr, {-200, 0, 400, 40}, all},
        {nullptr, {-200, 44, 400, 36}, all},
        {&a, {-40, 10, 80, 30}, 0}},
       -kGap - 30 - 10},
      {"a plate that matters less than the label",
       {{nullptr, {-200, 0, 400, 40}, 3}, {&a, {-40, 10, 80, 30}, 5}},
       0},
  };
  for (const auto& c : cases) {
    std::vector<float> out = Solved(c.entries);
    ASSERT_EQ(out.size(), c.entries.size()) << c.what;
    EXPECT_FLOAT_EQ(out.back(), c.moved) << c.what;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A marker's icon and its reading that come under a plate go out from under it together: the
// icon too, not the words alone, which would leave the icon over the plate's words.
TEST(ClearLabel, WithItsPicturesMovesTheIconOutWithTheWords) {
  engine::TestScene scene(std::string(kHudWithAPlate) + R"(
      - name: Mark
        position: [0, 290, 0]
        components: [Widget: {}, ClearLabel: {withPictures: true}]
        children:
          - name: Icon
            components: [UISprite: {width: 56, height: 56}]
          - name: Reading
            position: [100, 0, 0]
            components: [UILabel: {text: "1080 m", fontSize: 28, width: 160, height: 34}]
  )");
  scene.RunTicks(3);
  EXPECT_NEAR(scene["Hud/Mark/Icon"].position().y + 28, 240 - kGap, 2) << "the icon under it";
  EXPECT_LT(scene["Hud/Mark/Reading"].position().y, 240 - kGap);

  // Without its pictures only the words would have counted: the words alone are clear here.
  scene["Hud/Mark"].GetComponent<ClearLabel>()->withPictures = false;
  scene["Hud/Mark/Reading"].SetLocalPosition({100, -80, 0});
  scene.RunTicks(3);
  EXPECT_NEAR(scene["Hud/Mark"].position().y, 290, 1e-3f) << "the icon left over the plate";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// In the game, a marker's frame keeps out the words of a marker that matters less, and neither
// its own words nor those of one that matters as much.
TEST(ClearLabel, AMarkersFrameMovesOnlyTheWordsOfMarkersThatMatterLess) {
  engine::ExpectErrorLog("IngameScreen Element: No GameSystems Instance Present");  // a bare HUD
  engine::TestScene scene(R"(
    name: Hud
    components: [UIRoot: {height: 720}, UIPanel: {}]
    children:
      - name: Launch
        components: [IngameScreenElement: {type: DynamicWidget}, Widget: {}]
        children:
          - name: Frame
            components: [UISprite: {width: 64, height: 64}, LabelKeepOut: {priority: 3}]
          - name: Text
            position: [0, 20, 0]
            components:
              - UILabel: {text: "FOLLOW", fontSize: 28, width: 200, height: 34}
              - ClearLabel: {priority: 3}
      - name: Lesser
        components: [IngameScreenElement: {type: DynamicWidget}, Widget: {}]
        children:
          - name: Text
            position: [0, -10, 0]
            components:
              - UILabel: {text: "LOCK ON", fontSize: 28, width: 200, height: 34}
              - ClearLabel: {priority: 1}
      - name: Peer
        components: [IngameScreenElement: {type: DynamicWidget}, Widget: {}]
        children:
          - name: Text
            position: [300, 0, 0]
            components:
              - UILabel: {text: "RING 2", fontSize: 28, width: 200, height: 34}
              - ClearLabel: {priority: 3}
  )");
  scene.RunTicks(3);
  EXPECT_NEAR(scene["Hud/Launch/Text"].localPosition().y, 20, 1e-3f) << "its own words stay";
  EXPECT_LT(scene["Hud/Lesser/Text"].position().y, -32) << "the lesser words go clear of it";
  // Moved to where the peer's words stand, the frame leaves them be.
  scene["Hud/Launch/Frame"].SetLocalPosition({300, 0, 0});
  scene["Hud/Launch/Text"].SetLocalPosition({-400, 200, 0});
  scene.RunTicks(3);
  EXPECT_NEAR(scene["Hud/Peer/Text"].localPosition().y, 0, 1e-3f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A marker at the screen's side prints its words whole: they come in along their line, no
// further than it takes, and go back out with the marker when it moves in.
TEST(ClearLabel, WordsAtTheScreensSideComeInWhole) {
  engine::TestScene scene(R"(
    name: Hud
    components: [UIRoot: {height: 720}, UIPanel: {}]
    children:
      - name: Marker
        children:
          - name: Text
            components:
              - UILabel: {text: "GOLD RING", fontSize: 28, width: 300, height: 34}
              - ClearLabel: {}
  )");
  engine::SceneObject& text = scene["Hud/Marker/Text"];
  auto* label = text.GetComponent<engine::UILabel>();
  const float halfWidth = scene["Hud"].GetComponent<engine::UIRoot>()->rect().width / 2;
  for (const float side : {-1.0f, 1.0f}) {
    scene["Hud/Marker"].SetLocalPosition({side * (halfWidth - 10), 100, 0});
    scene.RunTicks(2);
    const float halfPrinted = label->printedSize().x / 2;
    EXPECT_NEAR(side * text.position().x + halfPrinted, halfWidth - kGap, 2) << side;
    EXPECT_NEAR(text.position().y, 100, 1e-3f) << "along its line only";
  }
  scene["Hud/Marker"].SetLocalPosition({0, 100, 0});
  scene.RunTicks(2);
  EXPECT_NEAR(text.localPosition().x, 0, 1e-3f) << "home once clear of the side";
}

}  // namespace
}  // namespace game
