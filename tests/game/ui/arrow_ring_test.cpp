#include "game/ui/indicators/arrow_ring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/testing/test_scene.h"

namespace game {
namespace {

using Arrow = ArrowRing::Arrow;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadius = 450;
constexpr float kHalf = ArrowRing::kArrowHalfWidth;

// Along the ring, in GUI units, from one arrow's centre to the next's.
float Apart(const Arrow& a, const Arrow& b) {
  float turn = std::remainder(b.spread - a.spread, 2 * kPi);
  return std::abs(turn) * kRadius;
}

std::vector<Arrow> Fanned(std::vector<float> angles, float radius = kRadius) {
  std::vector<Arrow> arrows;
  int who = 0;
  for (float angle : angles) arrows.push_back({&angles[who++], radius, angle, kHalf, 0});
  ArrowRing::Fan(arrows);
  return arrows;
}

TEST(ArrowRing, ArrowsThatPointAlikeFanOutAboutTheirWayInTheOrderGiven) {
  // Three pirates out of one cove, to the upper right.
  const std::vector<Arrow> arrows = Fanned({0.5f, 0.5f, 0.52f});
  for (std::size_t i = 1; i < arrows.size(); ++i)
    EXPECT_NEAR(Apart(arrows[i - 1], arrows[i]), 2 * kHalf, 0.01f);
  EXPECT_LT(arrows[0].spread, arrows[1].spread) << "the first given keeps the lower place";
  EXPECT_LT(arrows[1].spread, arrows[2].spread);
  const float middle = (arrows[0].spread + arrows[1].spread + arrows[2].spread) / 3;
  EXPECT_NEAR(middle, (0.5f + 0.5f + 0.52f) / 3, 1e-4f) << "they still point the way together";
}

TEST(ArrowRing, ArrowsClearOfEachOtherOrOnOtherRingsStayWhereTheyPoint) {
  const std::vector<Arrow> apart = Fanned({0, kPi / 2, -kPi / 2, kPi});
  for (const Arrow& each : apart) EXPECT_FLOAT_EQ(each.spread, each.angle);
  std::vector<Arrow> rings = {{nullptr, kRadius, 0.3f, kHalf, 0},
                              {nullptr, kRadius - 100, 0.3f, kHalf, 0}};
  ArrowRing::Fan(rings);
  EXPECT_FLOAT_EQ(rings[0].spread, 0.3f);
  EXPECT_FLOAT_EQ(rings[1].spread, 0.3f) << "a friend's ring inside the pirates' one";
}

TEST(ArrowRing, AFanAcrossTheLeftOfTheScreenIsNotCutWhereTheAnglesWrap) {
  const std::vector<Arrow> arrows = Fanned({kPi - 0.01f, -kPi + 0.01f});
  EXPECT_NEAR(Apart(arrows[0], arrows[1]), 2 * kHalf, 0.01f);
  EXPECT_NEAR(std::abs(std::remainder(arrows[0].spread + arrows[1].spread, 2 * kPi)), 0, 1e-3f)
      << "centred on the left, where both point";
}

TEST(ArrowRing, RunsThatMeetOnceFannedMergeIntoOne) {
  // Two pairs a little apart: each pair's fan reaches the other.
  const std::vector<Arrow> arrows = Fanned({0, 0, 0.2f, 0.2f});
  for (std::size_t i = 1; i < arrows.size(); ++i)
    EXPECT_GE(Apart(arrows[i - 1], arrows[i]), 2 * kHalf - 0.01f);
}

TEST(ArrowRing, EachArrowStandsWhereTheFanOfTheFrameBeforePutItAndAHiddenOneTakesNoRoom) {
  engine::TestScene scene("[]");
  scene.RunTicks(0);  // loaded, so that the ticks below are the arrows' frames
  const int first = 0;
  const int second = 0;
  const int hidden = 0;
  // In its first frame on the ring an arrow has no place yet: it stands where it points.
  EXPECT_FLOAT_EQ(ArrowRing::Spread(&first, kRadius, 1), 1);
  EXPECT_FLOAT_EQ(ArrowRing::Spread(&second, kRadius, 1), 1);
  EXPECT_FLOAT_EQ(ArrowRing::Spread(&hidden, 0, 1), 1);
  scene.RunTicks(1);
  const float a = ArrowRing::Spread(&first, kRadius, 1.01f);
  const float b = ArrowRing::Spread(&second, kRadius, 1.01f);
  EXPECT_NEAR((b - a) * kRadius, 2 * kHalf, 0.01f) << "one frame on, the two stand apart";
  EXPECT_NEAR((a + b) / 2, 1.01f, 1e-4f) << "and they follow the way they point";
  EXPECT_FLOAT_EQ(ArrowRing::Spread(&hidden, 0, 1), 1);
}

// Arrows that left the ring some frames ago (their pirates came into view) leave no room behind:
// an arrow that comes back alone stands where it points from its first frame.
TEST(ArrowRing, AnArrowBackOnTheRingAfterFramesWithoutArrowsStandsWhereItPoints) {
  engine::TestScene scene("[]");
  scene.RunTicks(0);  // loaded, so that the ticks below are the arrows' frames
  const int first = 0;
  const int second = 0;
  ArrowRing::Spread(&first, kRadius, 1);
  ArrowRing::Spread(&second, kRadius, 1);
  scene.RunTicks(1);
  ASSERT_LT(ArrowRing::Spread(&first, kRadius, 1), 1) << "fanned out beside the other";
  ArrowRing::Spread(&second, kRadius, 1);
  scene.RunTicks(30);
  EXPECT_FLOAT_EQ(ArrowRing::Spread(&first, kRadius, 1), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A wave of one kind of pirate out of one side: their arrows would touch, and stand as one, the
// nearest's, pointing its own way, with how many they are; the rest hide.
TEST(ArrowRing, ArrowsOfOneKindThatWouldTouchStandAsTheNearest) {
  int who[6];
  std::vector<Arrow> arrows;
  const float angles[] = {-0.40f, -0.35f, -0.30f, -0.28f, -0.22f, -0.18f};
  const float distances[] = {900, 700, 400, 800, 1200, 600};
  for (int i = 0; i < 6; ++i)
    arrows.push_back({&who[i], kRadius, angles[i], kHalf, 0, 7, distances[i]});
  ArrowRing::Fan(arrows);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(arrows[i].hidden, i != 2) << i;
    EXPECT_EQ(arrows[i].count, i == 2 ? 6 : 1) << i;
  }
  EXPECT_FLOAT_EQ(arrows[2].spread, -0.30f) << "alone on its stretch, it points the nearest's way";
}

// Only arrows of one kind that would touch stand as one: the same kind well apart, other kinds,
// and arrows of no kind fan out as before; across the wrap, at the left, they still meet.
TEST(ArrowRing, OnlyArrowsOfOneKindThatTouchStandAsOne) {
  int who[4];
  std::vector<Arrow> apart = {{&who[0], kRadius, 0.0f, kHalf, 0, 7, 100},
                              {&who[1], kRadius, 1.0f, kHalf, 0, 7, 200}};
  ArrowRing::Fan(apart);
  EXPECT_FALSE(apart[0].hidden || apart[1].hidden);

  std::vector<Arrow> kinds = {{&who[0], kRadius, 0.5f, kHalf, 0, 7, 100},
                              {&who[1], kRadius, 0.5f, kHalf, 0, 9, 200},
                              {&who[2], kRadius, 0.5f, kHalf, 0, 0, 300},
                              {&who[3], kRadius, 0.5f, kHalf, 0, 0, 400}};
  ArrowRing::Fan(kinds);
  for (const Arrow& each : kinds) EXPECT_FALSE(each.hidden);
  for (std::size_t i = 1; i < kinds.size(); ++i)
    EXPECT_NEAR(Apart(kinds[i - 1], kinds[i]), 2 * kHalf, 0.01f) << "fanned out";

  std::vector<Arrow> wrap = {{&who[0], kRadius, kPi - 0.02f, kHalf, 0, 7, 500},
                             {&who[1], kRadius, -kPi + 0.02f, kHalf, 0, 7, 300},
                             {&who[2], kRadius, 0.0f, kHalf, 0, 7, 100}};
  ArrowRing::Fan(wrap);
  EXPECT_TRUE(wrap[0].hidden);
  EXPECT_EQ(wrap[1].count, 2);
  EXPECT_FALSE(wrap[2].hidden) << "the one on the right is apart";
  EXPECT_EQ(wrap[2].count, 1);
}

}  // namespace
}  // namespace game
