#pragma once

// The picture's quality levels: 0 "min" and 1 "max", switchable while running. The lowest has
// fewer waves, a coarser sea, fewer particles and a shorter draw distance; the shaders of the
// level in use are compiled when the renderer starts and the other's in the pictures after, so
// switching compiles nothing.

#include <span>
#include <string>
#include <string_view>

namespace engine {

class Quality {
 public:
  static constexpr int kMin = 0;
  static constexpr int kMax = 1;

  static int level();
  /// Clamped to the known levels.
  static void Set(int level);
  /// False (and nothing changes) for an unknown name.
  static bool Set(std::string_view name);
  static std::span<const std::string> names();
  /// What draw distances and particle counts are multiplied by at the present level.
  static float distanceScale();
  static float particleScale();
};

}  // namespace engine
