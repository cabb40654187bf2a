/*
 * Checks small helpers against values worked out by hand: spacing work over frames, ordinal
 * suffixes, float comparison, plane and segment geometry, and alpha from distance. The tests share
 * no state, and only the frame helper needs a world, whose ticks advance the frame it reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"
#include "game/core/helpers/interwal_update_helper.h"
#include "game/core/helpers/math3d.h"
#include "game/core/helpers/misc_utilities.h"
#include "game/core/helpers/ql_tween.h"

namespace game {
namespace {

TEST(InterwalUpdateHelper, WorksOneFrameInNWithAnOffsetDrawnOnce) {
  engine::World world;
  InterwalUpdateHelper helper;
  std::vector<int> frames;
  bool every = true;
  // Forty frames hold exactly four hits at an interval of 10, whatever the offset. A seed of 23
  // gives frames 7, 17, 27 and 37, since 7 + 23 is a multiple of 10.
  for (int frame = 0; frame < 40; ++frame) {
    if (helper.ShoudlWeExecuteThisFrameForInterwal(10)) frames.push_back(frame);
    // Intervals of 1 and -1 both mean that the work runs on every frame.
    every = every && helper.ShoudlWeExecuteThisFrameForInterwal(1) &&
            helper.ShoudlWeExecuteThisFrameForInterwal(-1);
    world.Tick();
  }
  const int seed = helper.frameSeed();
  EXPECT_GE(seed, 0);
  EXPECT_LT(seed, 60);
  ASSERT_EQ(frames.size(), 4u);
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 10);
  EXPECT_EQ((frames[0] + seed) % 10, 0);
  EXPECT_TRUE(every);
}

TEST(MiscUtilities, GivesOrdinalSuffixesAndComparesStrictly) {
  // Numbers ending in 11, 12 or 13 take "th" despite their last digit, also above 100. The sign is
  // ignored, so -1 follows 1.
  const std::pair<int, const char*> rows[] = {{1, "st"},   {2, "nd"},   {3, "rd"},  {4, "th"},
                                              {11, "th"},  {12, "th"},  {13, "th"}, {21, "st"},
                                              {111, "th"}, {112, "th"}, {0, "th"},  {-1, "st"}};
  for (const auto& [number, suffix] : rows)
    EXPECT_EQ(MiscUtilities::GetOrdinalSuffix(number), suffix) << number;
  // A difference equal to the tolerance does not count as almost equal, so even identical values
  // fail with a tolerance of 0.
  EXPECT_FALSE(MiscUtilities::AlmostEqual(1, 1, 0));
  EXPECT_TRUE(MiscUtilities::AlmostEqual(1.05f, 1, 0.1f));
}

TEST(Math3d, MeetsPlanesLinesAndSegments) {
  // Starts at 9 to show that the failed call on parallel planes resets the point to zero.
  glm::vec3 point{9};
  glm::vec3 direction{0};
  EXPECT_FALSE(
      Math3d::PlanePlaneIntersection(point, direction, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 5, 0}));
  EXPECT_EQ(point, glm::vec3(0));
  ASSERT_TRUE(
      Math3d::PlanePlaneIntersection(point, direction, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {3, 0, 0}));
  // The planes y = 2 and x = 3 meet in a line along z, so z is free and left unchecked.
  EXPECT_FLOAT_EQ(point.x, 3);
  EXPECT_FLOAT_EQ(point.y, 2);

  glm::vec3 hit;
  ASSERT_TRUE(Math3d::LinePlaneIntersection(hit, {0, 10, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}));
  EXPECT_EQ(hit, glm::vec3(0, 0, 0));
  // The plane lies 10 away and the limit is exclusive: 11 reaches it, 10 does not.
  EXPECT_TRUE(Math3d::LinePlaneIntersection({0, 10, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}, 11));
  EXPECT_FALSE(Math3d::LinePlaneIntersection({0, 10, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}, 10));
  EXPECT_FALSE(Math3d::LinePlaneIntersection(hit, {0, 10, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}));

  const glm::vec3 a{0, 0, 0}, b{10, 0, 0};
  EXPECT_EQ(Math3d::GetClosesPointOnLineSegment(a, b, {-1, 3, 0}), a);
  EXPECT_EQ(Math3d::GetClosesPointOnLineSegment(a, b, {15, 3, 0}), b);
  EXPECT_EQ(Math3d::GetClosesPointOnLineSegment(a, b, {4, 3, 0}), glm::vec3(4, 0, 0));
  // A segment of no length returns its end point rather than dividing by zero.
  EXPECT_EQ(Math3d::GetClosesPointOnLineSegment(a, a, {4, 3, 0}), a);

  EXPECT_EQ(Math3d::ClosestPointOnCircle({5, 0, 0}, {0, 0, 0}, 2), glm::vec3(2, 0, 0));
  // The centre has no direction towards the circle, so the centre itself comes back.
  EXPECT_EQ(Math3d::ClosestPointOnCircle({0, 0, 0}, {0, 0, 0}, 2), glm::vec3(0));
  EXPECT_EQ(Math3d::AngleDir({0, 0, 1}, {0, 0, 1}, {0, 1, 0}), 0);
  EXPECT_EQ(Math3d::AngleDir({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 1);
  EXPECT_FLOAT_EQ(Math3d::AngleVectorPlane({0, 1, 0}, {0, 1, 0}), 1.5707964f);
}

TEST(AlphaTween, FadesWithDistanceAndAtBothEndsOfARange) {
  using Tween = QLTween::AlphaTween;
  EXPECT_FLOAT_EQ(Tween::DistanceAlpha(15, 10, 20, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(Tween::DistanceAlpha(25, 10, 20, 0, 1), 1);
  // An empty range yields the starting alpha, with no division by its zero width.
  EXPECT_FLOAT_EQ(Tween::DistanceAlpha(15, 10, 10, 0.25f, 1), 0.25f);
  // A tween of 8 over a range of 10 is cut to 5: full alpha only in the middle.
  EXPECT_FLOAT_EQ(Tween::DistanceAlpha(15, 10, 20, 8, 0, 1), 1);
  // With the tween cut to 5, this is (12.5 - 10) / 5 = 0.5; the next line mirrors it as (20 -
  // 17.5) / 5.
  EXPECT_FLOAT_EQ(Tween::DistanceAlpha(12.5f, 10, 20, 8, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(Tween::DistanceAlpha(17.5f, 10, 20, 8, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(Tween::DistanceAlpha(30, 10, 20, 8, 0, 1), 0);
}

}  // namespace
}  // namespace game
