// How real time becomes ticks in the program's loop.

#include "engine/platform/tick_clock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr double kTick = TickClock::kTickSeconds;

TEST(TickClock, RunsSixtyTicksPerSecondWhateverThePictureRate) {
  struct Case {
    double pictureSeconds;
    int pictures;
  };
  for (const Case& c :
       {Case{1.0 / 60, 60}, Case{1.0 / 144, 144}, Case{1.0 / 30, 30}, Case{1.0 / 59, 59}}) {
    TickClock clock(100.0);
    int ticks = 0;
    for (int i = 1; i <= c.pictures; ++i) ticks += clock.TicksDue(100.0 + i * c.pictureSeconds);
    EXPECT_NEAR(ticks, 60, 1) << "pictures every " << c.pictureSeconds << " s";
  }
}

TEST(TickClock, ASlowPictureRunsAtMostFiveTicksAndDropsTheRest) {
  TickClock clock(0);
  EXPECT_EQ(clock.TicksDue(1.0), TickClock::kMaxTicksPerPicture);
  EXPECT_EQ(clock.TicksDue(1.0 + kTick), 1) << "what was dropped is not owed afterwards";
}

TEST(TickClock, TellsHowFarIntoTheNextTickAPictureIs) {
  TickClock clock(0);
  EXPECT_EQ(clock.TicksDue(2.5 * kTick), 2);
  EXPECT_NEAR(clock.interpolation(), 0.5f, 1e-4f);
  EXPECT_NEAR(clock.untilNextTick(2.5 * kTick), 0.5 * kTick, 1e-9);
  clock.Restart(10.0);
  EXPECT_EQ(clock.TicksDue(10.0 + 0.5 * kTick), 0) << "a restart forgets the time away";
}

// The loop draws, then waits until the next tick: a picture that took a little longer than a tick
// is followed by the next at once, and costs no second tick of waiting.
TEST(TickClock, ALatePictureIsFollowedAtOnceNotATickLater) {
  TickClock clock(0);
  EXPECT_EQ(clock.TicksDue(kTick), 1);
  EXPECT_NEAR(clock.untilNextTick(kTick + 0.4 * kTick), 0.6 * kTick, 1e-9)
      << "a quick picture waits for the rest of the tick";
  EXPECT_EQ(clock.untilNextTick(kTick + 1.2 * kTick), 0) << "a late one does not wait at all";
  EXPECT_EQ(clock.TicksDue(kTick + 1.2 * kTick), 1);
  EXPECT_NEAR(clock.interpolation(), 0.2f, 1e-4f);
  EXPECT_NEAR(clock.untilNextTick(kTick + 1.5 * kTick), 0.5 * kTick, 1e-9);
}

// Pictures that each take 1.1 ticks to draw and show come at that pace, not every second tick,
// and the ticks keep up with real time.
TEST(TickClock, PicturesALittleSlowerThanTheTickKeepTheirOwnPace) {
  TickClock clock(0);
  const double draw = 1.1 * kTick;
  double now = 0;
  int ticks = 0;
  int pictures = 0;
  while (now < 1.0) {
    ticks += clock.TicksDue(now);
    now += draw;
    ++pictures;
    now += clock.untilNextTick(now);
  }
  EXPECT_NEAR(pictures, 1.0 / draw, 1.5);
  EXPECT_NEAR(ticks, 60, 1);
}

// A picture that takes 0.8 of a tick to draw is drawn for the moment it is shown: its blend is
// that much further on, and never past the last tick.
TEST(TickClock, BlendsAPictureForTheMomentItIsShown) {
  TickClock clock(0);
  double now = 0;
  for (int i = 0; i < 30; ++i) {
    clock.TicksDue(now);
    clock.PictureShown(now + 0.8 * kTick);
    now += kTick;
  }
  clock.TicksDue(now + 0.1 * kTick);
  EXPECT_NEAR(clock.interpolation(), 0.1f, 1e-3f);
  EXPECT_NEAR(clock.presentedInterpolation(), 0.9f, 1e-2f);
  clock.TicksDue(now + 1.5 * kTick);
  EXPECT_EQ(clock.presentedInterpolation(), 1.0f) << "no further than the last tick";
}

// The loop of a window without vsync: ticks, a picture drawn in `draw` seconds, held for its
// moment, swapped in `swap` seconds and shown; then the wait for the next tick. The moments the
// pictures were shown.
std::vector<double> ShowTimes(const std::vector<double>& draws, double swap = 0.001) {
  TickClock clock(0);
  std::vector<double> shown;
  double now = 0;
  for (double draw : draws) {
    clock.TicksDue(now);
    now += draw;
    now += clock.untilShow(now);
    clock.SwapBegins(now);
    now += swap;
    clock.PictureShown(now);
    shown.push_back(now);
    now += clock.untilNextTick(now);
  }
  return shown;
}

// Quick and slow pictures in turn, all within a tick: held for their moment, each is shown a tick
// after the one before, as a display's vsync would show them, rather than a tick plus the
// difference of their drawing times.
TEST(TickClock, PicturesDrawnQuickAndSlowInTurnAreShownATickApart) {
  std::vector<double> draws;
  for (int i = 0; i < 40; ++i) draws.push_back(i % 2 ? 0.013 : 0.002);
  const std::vector<double> shown = ShowTimes(draws);
  for (std::size_t i = 3; i < shown.size(); ++i)
    EXPECT_NEAR(shown[i] - shown[i - 1], kTick, 1e-4) << "picture " << i;
  EXPECT_LT(shown.back() - (shown.size() - 1) * kTick, kTick) << "each before its next tick";
}

// A late picture is shown as soon as it is drawn, and those after it are soon back on the beat.
TEST(TickClock, ALatePictureIsNeverHeld) {
  std::vector<double> draws(20, 0.010);
  draws[10] = 0.024;
  const std::vector<double> shown = ShowTimes(draws);
  // Held, the one before it was shown just before the tick of picture 10 fell due.
  EXPECT_NEAR(shown[10] - shown[9], 0.024 + 0.001 + 0.0006, 2e-4)
      << "shown once drawn, after its swap";
  EXPECT_NEAR(shown[13] - shown[12], kTick, 1e-4) << "back on the beat";
  EXPECT_NEAR(shown[19] - shown[9], 10 * kTick, 1e-4) << "no tick lost to the late one";

  TickClock first(0);
  first.TicksDue(0.001);
  EXPECT_EQ(first.untilShow(0.002), 0) << "the first picture is shown as soon as it is drawn";
}

}  // namespace
