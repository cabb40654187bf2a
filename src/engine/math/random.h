#pragma once

// The game's seeded random numbers. One generator drives the logic and another the visuals, and
// the same seed gives the same sequence on every machine and in every build: the generator is our
// own (xoshiro256** over a splitmix64 seed), every draw is made from its bits with exact float
// arithmetic, and the geometric draws reject and retry rather than call sin or cos. That is why
// nothing here uses the standard distributions, which differ between standard libraries.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0);

  /// Restarts the sequence that this seed gives.
  void Seed(std::uint64_t seed);

  /// The next 64 random bits.
  std::uint64_t Next();

  /// A float in 0..1, both ends included.
  float Value();
  /// A float in min..max, both ends included (also when max < min).
  float Range(float min, float max);
  /// An int in min..max - 1, each equally likely; min when max <= min.
  int Range(int min, int max);

  /// A point in or on the unit disc, evenly spread over its area.
  glm::vec2 InsideUnitCircle();
  /// A point in or on the unit ball, evenly spread over its volume.
  glm::vec3 InsideUnitSphere();

 private:
  std::uint64_t state_[4];
};

}  // namespace engine
