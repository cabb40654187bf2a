#pragma once

// Reports the game's events to the analytics back ends that may collect them.
//
// Only what the game's core reports is declared here so far.

#include <string>

#include "game/core/services/i_dependency.h"

namespace game {

class IQLAnalytics : public IDependency {
 public:
  virtual void ReportTime(const std::string& trackerId, float time) = 0;
  virtual void ReportPlayThroughStarted() = 0;
  virtual void ReportPlayerSettingsUsed() = 0;
  virtual void ReportLevelCompleted(const std::string& levelId, const std::string& levelName,
                                    float completionTime) = 0;
  virtual void ReportGameCompleted() = 0;
};

}  // namespace game
