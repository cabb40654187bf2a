/*
 * Reads hex colour text and does component-wise arithmetic on colours. TryParseHex settles the
 * length first, then HexByte and HexDigit turn pairs of characters into fractions, and one bad
 * digit rejects the whole text. The operators clamp nothing.
 */
#include "engine/math/color.h"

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

// Reads two characters without checking the length, so the caller must ensure that `at + 1` is
// inside the text. "80" gives 128 / 255, about 0.502.
std::optional<float> HexByte(std::string_view text, size_t at) {
  std::optional<int> high = HexDigit(text[at]);
  std::optional<int> low = HexDigit(text[at + 1]);
  if (!high || !low) {
    return std::nullopt;
  }
  return static_cast<float>(*high * 16 + *low) / 255.0f;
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
  // Six digits mean opaque, while an unreadable alpha pair stays empty and fails the check below.
  std::optional<float> alpha = text.size() == 8 ? HexByte(text, 6) : std::optional<float>(1.0f);
  if (!red || !green || !blue || !alpha) {
    return std::nullopt;
  }
  return Color{*red, *green, *blue, *alpha};
}

Color Color::Lerp(Color a, Color b, float t) {
  // The qualifier is needed because a plain `Lerp` here would find this member, which hides the
  // scalar function.
  return Color{engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
               engine::Lerp(a.a, b.a, t)};
}

Color operator*(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color operator*(Color c, float scale) {
  return Color{c.r * scale, c.g * scale, c.b * scale, c.a * scale};
}

Color operator*(float scale, Color c) { return c * scale; }

Color operator+(Color a, Color b) { return Color{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
Color operator-(Color a, Color b) { return Color{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

}  // namespace engine
