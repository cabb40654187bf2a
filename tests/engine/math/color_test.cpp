#include "engine/math/color.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ParsesSixAndEightDigitHex) {
  struct Case {
    const char* text;
    Color32 bytes;
  };
  const Case cases[] = {
      {"#FF6B1A", {255, 107, 26, 255}},  {"#ff6b1a80", {255, 107, 26, 128}},
      {"FF6B1A", {255, 107, 26, 255}},   {"#000000", {0, 0, 0, 255}},
      {"#FFFFFF00", {255, 255, 255, 0}},
  };
  for (const Case& c : cases) {
    std::optional<Color> color = Color::TryParseHex(c.text);
    ASSERT_TRUE(color) << c.text;
    EXPECT_EQ(color->ToColor32(), c.bytes) << c.text;
    EXPECT_EQ(Color::FromHex(c.text), *color);
  }
  EXPECT_EQ(Color::FromHex("#FF0000"), Color::red);
}

TEST(Color, RefusesAnythingElse) {
  const char* bad[] = {"",         "#",        "#FF6B1",     "#FF6B1A0", "#GG0000", " #FF6B1A",
                       "#FF6B1A ", "##FF6B1A", "#FF6B1AFF0", "#-F6B1A",  "0xFF6B1A"};
  for (const char* text : bad) {
    EXPECT_FALSE(Color::TryParseHex(text)) << text;
    EXPECT_THROW(Color::FromHex(text), std::invalid_argument) << text;
  }
}

TEST(Color, HexAndBytesRoundTrip) {
  for (const char* text : {"#FF6B1A", "#12345678", "#000000", "#ABCDEF01"}) {
    EXPECT_EQ(Color::FromHex(text).ToHex(), text);
  }
  for (int value = 0; value < 256; ++value) {
    auto byte = static_cast<std::uint8_t>(value);
    Color32 bytes{byte, byte, byte, byte};
    ASSERT_EQ(Color::FromColor32(bytes).ToColor32(), bytes);
  }
  // Out of range and NaN components are clamped rather than wrapped.
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ((Color{1.5f, -1, nan, 1}).ToHex(), "#FF0000");
}

TEST(Color, MixingAndScaling) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3), Color::white);
  EXPECT_EQ(Color::Lerp(Color::clear, Color::red, -1), Color::clear);
  EXPECT_EQ(Color::red * Color::gray, (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(Color::white * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(2.0f * Color::gray, (Color{1, 1, 1, 2}));
  EXPECT_EQ(Color::red + Color::blue - Color::clear, (Color{1, 0, 1, 2}));
}

TEST(Color, LinearAndGammaFollowTheStandardCurve) {
  Color linear = Color{0.5f, 0.02f, 1, 0.3f}.ToLinear();
  EXPECT_NEAR(linear.r, 0.21404f, 1e-5f);
  EXPECT_NEAR(linear.g, 0.02f / 12.92f, 1e-7f);
  EXPECT_NEAR(linear.b, 1, 1e-6f);
  EXPECT_EQ(linear.a, 0.3f);
  Color back = linear.ToGamma();
  EXPECT_NEAR(back.r, 0.5f, 1e-5f);
  EXPECT_NEAR(back.g, 0.02f, 1e-6f);
  EXPECT_NEAR(back.b, 1, 1e-5f);
}

}  // namespace
}  // namespace engine
