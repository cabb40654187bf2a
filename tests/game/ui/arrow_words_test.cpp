#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/ui/indicators/arrow_count.h"
#include "game/ui/indicators/arrow_turn.h"

namespace game {
namespace {

TEST(ArrowCount, PutsTheNumberWhereTheWordsSay) {
  EXPECT_EQ(ArrowCount::Counted("{0} PIRATES", 3), "3 PIRATES");
  EXPECT_EQ(ArrowCount::Counted("海賊 ×{0}", 12), "海賊 ×12");
  EXPECT_EQ(ArrowCount::Counted("{0} and {0}", 2), "2 and 2");
  EXPECT_EQ(ArrowCount::Counted("PIRATES", 2), "PIRATES");
}

TEST(ArrowTurn, MeasuresTheTurnLevelWhateverTheHeight) {
  const glm::vec3 ahead(0, 0, 1);
  struct Case {
    glm::vec3 way;
    float degrees;
  };
  for (const Case& c : {Case{{1, 0, 0}, 90}, Case{{-1, -5, 0}, 90}, Case{{0, 3, -1}, 180},
                        Case{{1, 0, 1}, 45}, Case{{-1, 0, -1}, 135}, Case{{0, -40, 2}, 0}}) {
    EXPECT_NEAR(ArrowTurn::LevelTurn(ahead, c.way), c.degrees, 0.01f)
        << c.way.x << " " << c.way.y << " " << c.way.z;
  }
  // A camera looking straight down, or a point straight under it, has no level way.
  EXPECT_LT(ArrowTurn::LevelTurn(glm::vec3(0, -1, 0), glm::vec3(1, 0, 0)), 0);
  EXPECT_LT(ArrowTurn::LevelTurn(ahead, glm::vec3(0, -1, 0)), 0);
}

TEST(ArrowTurn, SaysTheTurnInStepsAndNotASmallOne) {
  ArrowTurn turn;
  turn.leastDegrees = 30;
  turn.stepDegrees = 10;
  EXPECT_EQ(turn.SaidDegrees(-1), 0);
  EXPECT_EQ(turn.SaidDegrees(29.9f), 0);
  EXPECT_EQ(turn.SaidDegrees(30), 30);
  EXPECT_EQ(turn.SaidDegrees(123.4f), 120);
  EXPECT_EQ(turn.SaidDegrees(127), 130);
  EXPECT_EQ(turn.SaidDegrees(179.9f), 180);
}

TEST(ArrowTurn, StandsLevelBesideTheArrowOnTheSideItPointsTo) {
  // An arrow on the ring is turned so that its tip, the up axis, points out from the middle.
  struct Case {
    float tipDegrees;  // round the middle, 0 to the right
    int sideBefore;
    float screenX;  // where the figure lands, level with the arrow
  };
  for (const Case& c :
       {Case{0, -1, 50}, Case{180, 1, -50}, Case{150, 1, -50}, Case{-30, -1, 50},
        Case{-120, 1, -50}, Case{60, -1, 50}, Case{90, -1, -50}, Case{-90, 1, 50}}) {
    const glm::quat turned = glm::angleAxis(glm::radians(c.tipDegrees - 90), glm::vec3(0, 0, 1));
    int side = c.sideBefore;
    const glm::vec3 onScreen = turned * ArrowTurn::BesideArrow(turned, 50, side);
    EXPECT_NEAR(onScreen.x, c.screenX, 1e-3f) << c.tipDegrees;
    EXPECT_NEAR(onScreen.y, 0, 1e-3f) << c.tipDegrees;
    EXPECT_EQ(side, c.screenX > 0 ? 1 : -1) << c.tipDegrees;
  }
}

}  // namespace
}  // namespace game
