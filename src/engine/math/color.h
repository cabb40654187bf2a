#pragma once

// Colours as the game authors and mixes them: four floats, nominally 0..1 (brighter than 1 is
// allowed for glowing lights), written in content as "#RRGGBB" or "#RRGGBBAA". Components are in
// the gamma-encoded space that colour pickers and hex codes use.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;  ///< 1 is opaque, 0 fully transparent.

  static const Color white;
  static const Color black;
  static const Color clear;  ///< Black with no opacity.
  static const Color gray;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;

  /// Reads "#RRGGBB" or "#RRGGBBAA" (the # may be left out, either case); nothing for any other
  /// text.
  static std::optional<Color> TryParseHex(std::string_view text);
  /// Mixes all four components; t is clamped to 0..1.
  static Color Lerp(Color a, Color b, float t);

  bool operator==(const Color&) const = default;
};

/// Component-wise, alpha included: a tint filters a colour, and scaling by 0.5 also halves the
/// opacity.
Color operator*(Color a, Color b);
Color operator*(Color c, float scale);
Color operator*(float scale, Color c);
Color operator+(Color a, Color b);
Color operator-(Color a, Color b);

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};

}  // namespace engine
