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
    double value;
    const char* text;
  };
  const Case doubles[] = {
      {0.1, "0.1"},
      {1, "1"},
      {-0.0, "-0"},
      {1e21, "1e+21"},
      {123456.75, "123456.75"},
      {1e-7, "1e-07"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const Case& c : doubles) {
    EXPECT_EQ(FormatNumber(c.value), c.text);
  }
  EXPECT_EQ(FormatFloat(0.9f), "0.9");
  EXPECT_EQ(FormatFloat(0.1f + 0.2f), "0.3");
  EXPECT_EQ(FormatFloat(16777216.0f), "16777216");
  EXPECT_EQ(FormatFloat(-3.4028235e38f), "-3.4028235e+38");
}

TEST(NumberText, EveryFloatAndDoubleRoundTripsExactly) {
  Random random(5);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = random.Next();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    auto floatBits = static_cast<std::uint32_t>(bits >> 32);
    float f;
    std::memcpy(&f, &floatBits, sizeof f);
    if (!std::isnan(d)) {
      std::optional<double> back = ParseDouble(FormatNumber(d));
      ASSERT_TRUE(back) << FormatNumber(d);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), bits) << FormatNumber(d);
    }
    if (!std::isnan(f)) {
      std::optional<float> back = ParseFloat(FormatFloat(f));
      ASSERT_TRUE(back) << FormatFloat(f);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), floatBits) << FormatFloat(f);
    }
  }
}

TEST(NumberText, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseFloat("0.9"), 0.9f);
  EXPECT_EQ(ParseDouble("0.9"), 0.9);
  EXPECT_EQ(ParseFloat("+2.5"), 2.5f);
  EXPECT_EQ(ParseFloat(".5"), 0.5f);
  EXPECT_EQ(ParseFloat("-1e3"), -1000.0f);
  EXPECT_EQ(ParseFloat("-inf"), -std::numeric_limits<float>::infinity());
  const char* bad[] = {"",  " 1",  "1 ",  "1,5", "0x10",  "1e40", "nan", "-nan",
                       "+", "+-1", "++1", "abc", "1.5.2", "1f",   "\t2", "1e"};
  for (const char* text : bad) {
    EXPECT_FALSE(ParseFloat(text)) << '"' << text << '"';
  }
  EXPECT_FALSE(ParseDouble("1e400"));
  EXPECT_FALSE(ParseDouble("2 "));
}

TEST(NumberText, ParsesIntegersInRange) {
  EXPECT_EQ(ParseInt("42"), 42);
  EXPECT_EQ(ParseInt("-7"), -7);
  EXPECT_EQ(ParseInt("+3"), 3);
  EXPECT_EQ(ParseInt("007"), 7);
  EXPECT_EQ(ParseInt("2147483647"), 2147483647);
  EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  const char* bad[] = {"", "2147483648", "1.0", " 1", "1 ", "1e3", "0x1F", "-", "+-2", "12a"};
  for (const char* text : bad) {
    EXPECT_FALSE(ParseInt(text)) << '"' << text << '"';
  }
  EXPECT_FALSE(ParseInt64("9223372036854775808"));
}

TEST(NumberText, IgnoresTheLocale) {
  // Only a machine with such a locale installed can show the fault this guards against.
  const char* comma[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* chosen = nullptr;
  for (const char* name : comma) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  EXPECT_EQ(FormatNumber(0.5), "0.5");
  EXPECT_EQ(FormatFloat(1.25f), "1.25");
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  EXPECT_FALSE(ParseFloat("0,5"));
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace engine
