#pragma once

// What analytics is started with.

namespace game {

struct AnalyticsInitData {
  explicit AnalyticsInitData(bool allowCollection) : AllowCollection(allowCollection) {}
  bool AllowCollection = false;
};

}  // namespace game
