#include "engine/math/color.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/rounding.h"
#include "engine/math/vectors.h"

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return std::nullopt;
}

std::optional<float> HexByte(std::string_view text, size_t at) {
  std::optional<int> high = HexDigit(text[at]);
  std::optional<int> low = HexDigit(text[at + 1]);
  if (!high || !low) {
    return std::nullopt;
  }
  return static_cast<float>(*high * 16 + *low) / 255.0f;
}

std::uint8_t ToByte(float component) {
  return static_cast<std::uint8_t>(RoundToInt(Clamp01(component) * 255.0f));
}

float GammaToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float c) {
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

std::optional<Color> Color::TryParseHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
  }
  if (text.size() != 6 && text.size() != 8) {
    return std::nullopt;
  }
  std::optional<float> red = HexByte(text, 0);
  std::optional<float> green = HexByte(text, 2);
  std::optional<float> blue = HexByte(text, 4);
  std::optional<float> alpha = text.size() == 8 ? HexByte(text, 6) : std::optional<float>(1.0f);
  if (!red || !green || !blue || !alpha) {
    return std::nullopt;
  }
  return Color{*red, *green, *blue, *alpha};
}

Color Color::FromHex(std::string_view text) {
  std::optional<Color> color = TryParseHex(text);
  if (!color) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a colour; write #RRGGBB or #RRGGBBAA", text));
  }
  return *color;
}

Color Color::FromColor32(Color32 bytes) {
  return Color{bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

std::string Color::ToHex() const {
  Color32 bytes = ToColor32();
  if (bytes.a == 255) {
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
  }
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color32 Color::ToColor32() const { return Color32{ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::ToLinear() const {
  return Color{GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a};
}

Color Color::ToGamma() const {
  return Color{LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a};
}

Color Color::Lerp(Color a, Color b, float t) {
  return Color{engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
               engine::Lerp(a.a, b.a, t)};
}

Color operator*(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color operator*(Color c, float scale) {
  return Color{c.r * scale, c.g * scale, c.b * scale, c.a * scale};
}

Color operator*(float scale, Color c) { return c * scale; }

Color operator+(Color a, Color b) { return Color{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

Color operator-(Color a, Color b) { return Color{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

}  // namespace engine
