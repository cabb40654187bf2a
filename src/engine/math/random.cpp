#include "engine/math/random.h"

#include <cmath>

namespace engine {
namespace {

std::uint64_t RotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

// Spreads a seed over the generator's 256 bits of state; consecutive seeds give unrelated states.
std::uint64_t SplitMix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// 24 bits, as many as a float holds exactly, divided by their largest value so that both 0 and 1
// can come out.
constexpr int kFloatBits = 24;
constexpr float kFloatBitsMax = static_cast<float>((1u << kFloatBits) - 1);

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  std::uint64_t mix = seed;
  for (std::uint64_t& word : state_) {
    word = SplitMix64(mix);
  }
  // An all-zero state would stay zero for ever; splitmix64 cannot give four zeros, but a fault
  // here would be silent, so make sure.
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) {
    state_[0] = 1;
  }
}

std::uint64_t Random::Next() {
  std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

float Random::Value() {
  // The high bits are the generator's best.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / kFloatBitsMax;
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

int Random::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Draws below this threshold would make the low values a little likelier than the high ones.
  std::uint64_t threshold = (0 - span) % span;
  std::uint64_t draw = Next();
  while (draw < threshold) {
    draw = Next();
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) {
      return p;
    }
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
      return p;
    }
  }
}

}  // namespace engine
