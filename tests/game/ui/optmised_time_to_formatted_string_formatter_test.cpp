/*
 * Checks the clock text made from a number of seconds, and that the formatter raises its event
 * only when that text changes.
 */
#include "game/ui/hud/optmised_time_to_formatted_string_formatter.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(TimeFormatter, WritesMinutesAndTwoDigitSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions are cut, not rounded.
  for (Case c : {Case{75.9f, "1:15"}, Case{5, "0:05"}, Case{0, "0:00"}, Case{-3, "0:00"},
                 Case{659.5f, "10:59"}})
    EXPECT_EQ(OptmisedTimeToFormattedStringFormatter::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(TimeFormatter, TellsOnlyWhenTheShownTextChanges) {
  OptmisedTimeToFormattedStringFormatter formatter;
  std::vector<std::string> raised;
  formatter.OnCounterUpdated.Add([&](const std::string& text) { raised.push_back(text); });
  // Six times make three texts, two times to each; the first 0:00 is raised as well.
  for (float time : {-1.0f, -0.5f, 59.2f, 59.99f, 60.0f, 60.4f}) formatter.SetCurrentTime(time);
  EXPECT_EQ(raised, (std::vector<std::string>{"0:00", "0:59", "1:00"}));
  EXPECT_EQ(formatter.formattedString, "1:00");
}

}  // namespace
}  // namespace game
