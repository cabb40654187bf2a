/*
 * Picks ordinal suffixes from a number's last digits and compares floats within a tolerance.
 */
#include "game/core/helpers/misc_utilities.h"

namespace game {

std::string MiscUtilities::GetOrdinalSuffix(int num) {
  const std::string text = std::to_string(num);
  // Tested before the single digits, or 11 would match the 1 and give "st".
  if (text.ends_with("11") || text.ends_with("12") || text.ends_with("13")) return "th";
  if (text.ends_with('1')) return "st";
  if (text.ends_with('2')) return "nd";
  if (text.ends_with('3')) return "rd";
  return "th";
}

bool MiscUtilities::AlmostEqual(float float1, float float2, float tolerance) {
  return float2 - tolerance < float1 && float1 < float2 + tolerance;
}

}  // namespace game
