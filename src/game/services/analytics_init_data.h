#pragma once

// What analytics is started with: whether it may collect from the start.

#include <string>

namespace game {

struct AnalyticsInitData {
  explicit AnalyticsInitData(bool allowCollection) : AllowCollection(allowCollection) {}
  bool AllowCollection = false;

  std::string ToString() const {
    return std::string("AllowCollection: ") + (AllowCollection ? "True" : "False");
  }
};

}  // namespace game
