/*
 * Converts floats to text and back, and requires the trip to lose nothing. Formatting gives the
 * shortest text that reads back to the same float; parsing accepts a text only if all of it is one
 * number. Neither may depend on the process locale, which the last test changes for a while and
 * then resets.
 */
#include "engine/math/number_text.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace engine {
namespace {

TEST(NumberText, FormatsTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.9f, "0.9"},
      {0.1f + 0.2f, "0.3"},
      {1, "1"},
      {-0.0f, "-0"},
      {16777216.0f, "16777216"},
      {-3.4028235e38f, "-3.4028235e+38"},
      {1e-7f, "1e-07"},
      {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.value), c.text);
  }
}

TEST(NumberText, EveryFloatRoundTripsExactly) {
  Random random(5);
  for (int i = 0; i < 20000; ++i) {
    // The upper half of each draw becomes a raw float bit pattern, which reaches both signs and
    // every exponent. The fixed seed makes a failure repeatable.
    auto bits = static_cast<std::uint32_t>(random.Next() >> 32);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    // NaN is left out because ParseFloat refuses "nan".
    if (!std::isnan(f)) {
      std::optional<float> back = ParseFloat(FormatFloat(f));
      ASSERT_TRUE(back) << FormatFloat(f);
      // Compares bits rather than values, because -0 == 0 would hide a lost sign.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), bits) << FormatFloat(f);
    }
  }
}

TEST(NumberText, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseFloat("0.9"), 0.9f);
  EXPECT_EQ(ParseFloat("+2.5"), 2.5f);
  EXPECT_EQ(ParseFloat(".5"), 0.5f);
  EXPECT_EQ(ParseFloat("-1e3"), -1000.0f);
  EXPECT_EQ(ParseFloat("-inf"), -std::numeric_limits<float>::infinity());
  const char* bad[] = {"",  " 1",  "1 ",  "1,5", "0x10",  "1e40", "nan", "-nan",
                       "+", "+-1", "++1", "abc", "1.5.2", "1f",   "\t2", "1e"};
  // "1e40" is too large for a float and is refused instead of turning into infinity, though
  // infinity spelled out as "-inf" is accepted.
  for (const char* text : bad) {
    EXPECT_FALSE(ParseFloat(text)) << '"' << text << '"';
  }
}

TEST(NumberText, IgnoresTheLocale) {
  // Only a machine with such a locale installed can show the fault this guards against.
  const char* comma[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* chosen = nullptr;
  for (const char* name : comma) {
    // setlocale returns null and changes nothing when the name is not installed, so the loop stops
    // at the first locale that took effect.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  EXPECT_EQ(FormatFloat(1.25f), "1.25");
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  EXPECT_FALSE(ParseFloat("0,5"));
  // The locale belongs to the whole process, so later tests would inherit it. The checks above use
  // EXPECT, which lets this line run even when one fails.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace engine
