#include "engine/math/noise.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr int kPeriod = 256;

// A fixed shuffle of 0..255, made at compile time from a fixed seed so that the noise never
// changes unless this code does.
constexpr std::array<std::uint8_t, kPeriod> MakePermutation() {
  std::array<std::uint8_t, kPeriod> table{};
  for (int i = 0; i < kPeriod; ++i) {
    table[i] = static_cast<std::uint8_t>(i);
  }
  std::uint64_t state = 0x5EA1CE5EA1CEull;
  for (int i = kPeriod - 1; i > 0; --i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    int j = static_cast<int>((state >> 33) % static_cast<std::uint64_t>(i + 1));
    std::uint8_t swap = table[i];
    table[i] = table[j];
    table[j] = swap;
  }
  return table;
}

constexpr std::array<std::uint8_t, kPeriod> kPermutation = MakePermutation();

int Hash(int x, int y) {
  return kPermutation[(kPermutation[x & (kPeriod - 1)] + y) & (kPeriod - 1)];
}

// Eight gradient directions: the four axes and the four diagonals scaled to the same length, so
// that no direction dominates.
float Gradient(int hash, float dx, float dy) {
  constexpr float kDiagonal = 0.70710678f;
  switch (hash & 7) {
    case 0:
      return dx;
    case 1:
      return -dx;
    case 2:
      return dy;
    case 3:
      return -dy;
    case 4:
      return (dx + dy) * kDiagonal;
    case 5:
      return (dx - dy) * kDiagonal;
    case 6:
      return (-dx + dy) * kDiagonal;
    default:
      return (-dx - dy) * kDiagonal;
  }
}

// 6t^5 - 15t^4 + 10t^3: flat in slope and curvature at both ends, so the seams between cells
// do not show.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Unit gradients in two dimensions reach at most sqrt(2)/2 in magnitude; this scales that to 0.5.
constexpr float kToHalfRange = 0.70710678f;

}  // namespace

float PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  float cellX = std::floor(x);
  float cellY = std::floor(y);
  float dx = x - cellX;
  float dy = y - cellY;
  // Cells wrap every kPeriod, so the cast only needs the low bits; fmod keeps huge or negative
  // coordinates within int first.
  int ix = static_cast<int>(std::fmod(cellX, static_cast<float>(kPeriod)));
  int iy = static_cast<int>(std::fmod(cellY, static_cast<float>(kPeriod)));
  ix = (ix + kPeriod) & (kPeriod - 1);
  iy = (iy + kPeriod) & (kPeriod - 1);

  float u = Fade(dx);
  float v = Fade(dy);
  float bottom = Mix(Gradient(Hash(ix, iy), dx, dy), Gradient(Hash(ix + 1, iy), dx - 1.0f, dy), u);
  float top = Mix(Gradient(Hash(ix, iy + 1), dx, dy - 1.0f),
                  Gradient(Hash(ix + 1, iy + 1), dx - 1.0f, dy - 1.0f), u);
  float noise = Mix(bottom, top, v);
  float value = 0.5f + noise * kToHalfRange;
  return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace engine
