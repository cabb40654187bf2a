#pragma once

// Ordinal suffixes for ranks in the high-score table, and a tolerant float comparison.

#include <string>

namespace game {

class MiscUtilities {
 public:
  MiscUtilities() = delete;

  /// "st", "nd", "rd" or "th", from the number's decimal text ("11th", "21st", "112th").
  static std::string GetOrdinalSuffix(int num);
  /// Strictly within the tolerance: AlmostEqual(1, 1, 0) is false.
  static bool AlmostEqual(float float1, float float2, float tolerance);
};

}  // namespace game
