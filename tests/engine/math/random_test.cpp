/*
 * Draws from a seeded generator and checks both the exact sequence and the limits of each kind of
 * draw. Every generator here has a fixed seed, so the statistical checks give the same answer on
 * each run. Integer ranges leave out the upper end, while float ranges may return either end.
 */
#include "engine/math/random.h"

#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

TEST(Random, GivesTheSameFixedSequenceForASeed) {
  // Pinned: a save, a replay or a test that ran on one machine must run the same on all.
  const std::uint64_t expected[] = {0x15780b2e0c2ec716ull, 0x6104d9866d113a7eull,
                                    0xae17533239e499a1ull, 0xecb8ad4703b360a1ull,
                                    0xfde6dc7fe2ec5e64ull};
  Random random(42);
  for (std::uint64_t value : expected) {
    EXPECT_EQ(random.Next(), value);
  }
  Random values(12345);
  EXPECT_EQ(values.Value(), 0.7438082098960876f);
  EXPECT_EQ(values.Value(), 0.130045548081398f);
  EXPECT_EQ(values.Value(), 0.9633345007896423f);
}

TEST(Random, SeedRestartsTheSequenceAndSeedsDiffer) {
  Random a(99);
  std::uint64_t first = a.Next();
  // A further draw moves the state on, so the check below shows that Seed resets it completely.
  a.Next();
  a.Seed(99);
  EXPECT_EQ(a.Next(), first);
  Random b(100);
  EXPECT_NE(b.Next(), first);
  Random zero(0);
  // A zero seed must not leave the generator stuck on one value.
  EXPECT_NE(zero.Next(), zero.Next());
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) {
    int value = random.Range(-1, 2);
    ASSERT_GE(value, -1);
    ASSERT_LT(value, 2);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(7, 8), 7);
  for (int i = 0; i < 100; ++i) {
    // The width of this range does not fit in an int, so computing it as a plain int subtraction
    // would overflow.
    int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  Random random(2);
  float lowest = 1;
  float highest = 0;
  double sum = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    sum += value;
    // Float ends may come in either order, unlike integer ones, where a reversed range collapses
    // to the first argument.
    float ranged = random.Range(3.0f, -1.0f);
    ASSERT_GE(ranged, -1.0f);
    ASSERT_LE(ranged, 3.0f);
  }
  // About 20 of the 20000 draws should fall below 0.001, and as many above 0.999.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  // The mean of that many uniform draws strays by about 0.002, so 0.01 leaves roughly five times
  // that.
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, GeometricDrawsKeepToTheirShapes) {
  Random random(3);
  for (int i = 0; i < 2000; ++i) {
    glm::vec2 disc = random.InsideUnitCircle();
    ASSERT_LE(glm::length(disc), 1.0f);
    glm::vec3 ball = random.InsideUnitSphere();
    // Leaves room for rounding in the length of a point on or near the surface.
    ASSERT_LE(glm::length(ball), 1.0f + 1e-6f);
  }
}

}  // namespace
}  // namespace engine
