#pragma once

// Number texts for counters that change every frame: the texts of 0 to 32766 are made once and
// handed out without making new strings.

#include <string>

namespace game {

class IntExtensions {
 public:
  static constexpr int maxInt = 0x7fff;

  IntExtensions() = delete;

  /// The cached text in range; an ordinary conversion outside it.
  static const std::string& CachedToString(int posInt);
  static int Clamp(int input, int min, int max);
};

}  // namespace game
