/*
 * Parses hex text into float colours and checks the arithmetic on them. Parsing yields an
 * optional, empty for text that is not exactly six or eight hex digits after at most one '#'. The
 * operators treat alpha like the other channels and do not clamp, while Lerp does clamp its
 * factor.
 */
#include "engine/math/color.h"

#include <optional>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ParsesSixAndEightDigitHex) {
  struct Case {
    const char* text;
    int r, g, b, a;  ///< Bytes, 0..255.
  };
  const Case cases[] = {
      {"#FF6B1A", 255, 107, 26, 255},  {"#ff6b1a80", 255, 107, 26, 128},
      {"FF6B1A", 255, 107, 26, 255},   {"#000000", 0, 0, 0, 255},
      {"#FFFFFF00", 255, 255, 255, 0},
  };
  for (const Case& c : cases) {
    std::optional<Color> color = Color::TryParseHex(c.text);
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(color) << c.text;
    EXPECT_EQ(*color, (Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f})) << c.text;
  }
  EXPECT_EQ(Color::TryParseHex("#FF0000"), Color::red);
}

TEST(Color, RefusesAnythingElse) {
  const char* bad[] = {"",         "#",        "#FF6B1",     "#FF6B1A0", "#GG0000", " #FF6B1A",
                       "#FF6B1A ", "##FF6B1A", "#FF6B1AFF0", "#-F6B1A",  "0xFF6B1A"};
  // Five, seven and nine digits fail on length; "#-F6B1A" has six characters after the '#', but a
  // sign is not a digit.
  for (const char* text : bad) {
    EXPECT_FALSE(Color::TryParseHex(text)) << text;
  }
}

TEST(Color, MixingAndScaling) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  // A factor of 3 acts as 1, and the -1 below acts as 0.
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3), Color::white);
  EXPECT_EQ(Color::Lerp(Color::clear, Color::red, -1), Color::clear);
  EXPECT_EQ(Color::red * Color::gray, (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(Color::white * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // Alpha doubles as well, from 1 to 2, and is not cut back to 1.
  EXPECT_EQ(2.0f * Color::gray, (Color{1, 1, 1, 2}));
  EXPECT_EQ(Color::red + Color::blue - Color::clear, (Color{1, 0, 1, 2}));
}

}  // namespace
}  // namespace engine
