#include "game/core/extensions/int_extensions.h"

#include <vector>

namespace game {

const std::string& IntExtensions::CachedToString(int posInt) {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> texts;
    texts.reserve(maxInt);
    for (int i = 0; i < maxInt; ++i) texts.push_back(std::to_string(i));
    return texts;
  }();
  if (posInt >= 0 && posInt < maxInt) return table[static_cast<std::size_t>(posInt)];
  // Out of range: made per call, kept until the next such call on this thread.
  thread_local std::string other;
  other = std::to_string(posInt);
  return other;
}

int IntExtensions::Clamp(int input, int min, int max) {
  if (input < min) return min;
  if (input > max) return max;
  return input;
}

}  // namespace game
