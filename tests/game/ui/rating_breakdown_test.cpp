// The figures under a won level's stars: the rating, where each star begins, and the shares
// that the objectives and the star bonuses gave of it, as the mission adds them up.

#include "game/ui/results/rating_breakdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/test_scene.h"
#include "game/level/missions/mission.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {
namespace {

class RatingBreakdownTest : public ::testing::Test {
 protected:
  RatingBreakdownTest() : scene("{name: Goals}") {}
  PlayerObjective* Goal(float quality, bool success) {
    auto& goal = scene["Goals"].AddComponent<PlayerObjective>();
    goal.SetExecutionQuality(quality);
    goal.SetSuccess(success);
    return &goal;
  }

  engine::TestScene scene;
  const std::vector<float> thresholds{0.35f, 0.65f, 0.9f};
};

// One star bonus: the objectives can give at most the second star's 65%; the bonus holds the
// other 35%. The shares add up to the rating that the stars read, also when that rating falls a
// hair short of the third star and is said as 89%, not rounded up onto the 90% it missed.
TEST_F(RatingBreakdownTest, SharesAddUpToTheRatingThatTheStarsRead) {
  const struct {
    float quality;
    bool bonusWon;
    int objectives, bonus;
  } cases[] = {{0.8f, false, 52, 0}, {0.8f, true, 52, 35}, {0.8455f, true, 54, 35}};
  for (const auto& c : cases) {
    const std::vector<PlayerObjective*> primary{Goal(c.quality, true), Goal(c.quality, true)};
    const std::vector<PlayerObjective*> bonus{Goal(c.bonusWon ? 1 : 0, c.bonusWon)};
    const float rating = Mission::CombineExecutionQuality(primary, bonus, &thresholds);
    const RatingBreakdown::Figures f = RatingBreakdown::Measure(rating, primary, bonus, thresholds);
    EXPECT_EQ(f.thresholds, (std::vector<int>{35, 65, 90}));
    EXPECT_EQ(f.objectives, c.objectives) << c.quality << " " << c.bonusWon;
    EXPECT_EQ(f.objectivesMost, 65);
    EXPECT_EQ(f.bonus, c.bonus) << c.quality << " " << c.bonusWon;
    EXPECT_EQ(f.bonusMost, 35);
    EXPECT_EQ(f.rating, f.objectives + f.bonus) << c.quality << " " << c.bonusWon;
  }
}

// Objectives done all but perfectly fall a hair short of the second star: the figures say so
// rather than rounding up onto the mark that was missed.
TEST_F(RatingBreakdownTest, AFigureJustShortOfAStarIsNotRoundedOntoIt) {
  const std::vector<PlayerObjective*> primary{Goal(0.9999f, true)};
  const std::vector<PlayerObjective*> bonus{Goal(0, false)};
  const float rating = Mission::CombineExecutionQuality(primary, bonus, &thresholds);
  ASSERT_LT(rating, thresholds[1]);
  const RatingBreakdown::Figures f = RatingBreakdown::Measure(rating, primary, bonus, thresholds);
  EXPECT_EQ(f.rating, 64);
  EXPECT_EQ(f.objectives, 64);

  const std::vector<PlayerObjective*> perfect{Goal(1, true)};
  const float full = Mission::CombineExecutionQuality(perfect, bonus, &thresholds);
  EXPECT_EQ(RatingBreakdown::Measure(full, perfect, bonus, thresholds).rating, 65)
      << "a rating on the mark is said as the mark";
}

TEST_F(RatingBreakdownTest, WithoutABonusTheObjectivesCanGiveItAll) {
  const std::vector<PlayerObjective*> primary{Goal(1, true)};
  const RatingBreakdown::Figures f = RatingBreakdown::Measure(1, primary, {}, thresholds);
  EXPECT_EQ(f.objectives, 100);
  EXPECT_EQ(f.objectivesMost, 100);
  EXPECT_EQ(f.bonusMost, 0);
  EXPECT_EQ(f.rating, 100);
}

TEST(RatingBreakdown, FillsEveryMarkAndLeavesTheRestOfTheText) {
  EXPECT_EQ(RatingBreakdown::Fill("Rated {0}%: one from {1}%, {1}% again; {9} stays", {52, 35}),
            "Rated 52%: one from 35%, 35% again; {9} stays");
  EXPECT_EQ(RatingBreakdown::Fill("評価 {0}%", {7}), "評価 7%");
}

}  // namespace
}  // namespace game
