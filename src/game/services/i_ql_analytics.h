#pragma once

// Reports the game's events to the analytics back ends that may collect them. Callers never
// talk to a back end; every report passes the player's analytics consent first.

#include <string>

#include "game/core/services/i_dependency.h"

namespace game {

class IQLAnalytics : public IDependency {
 public:
  virtual bool IsCollecting() const = 0;
  /// The policy address of the first back end; empty before `Init`.
  virtual std::string PrivacyPolicyURL() const = 0;
  virtual void ReportGameLaunched() = 0;
  virtual void ReportScreenShown(const std::string& screenName) = 0;
  virtual void ReportPlayThroughStarted() = 0;
  virtual void ReportLevelStarted(const std::string& levelName) = 0;
  virtual void ReportLevelCompleted(const std::string& levelId, const std::string& levelName,
                                    float completionTime) = 0;
  virtual void ReportLevelFailed(const std::string& levelId, const std::string& levelName,
                                 float playTime) = 0;
  virtual void ReportGameCompleted() = 0;
  virtual void ReportAchievement(const std::string& achievemntID) = 0;
  virtual void ReportPlayerSettingsUsed() = 0;
  virtual void ReportFPS(float fps, int count) = 0;
  virtual void ReportAdActivity(bool shown, float displayTime) = 0;
  virtual void ReportShowAdOpportunity() = 0;
  virtual void ReportAdClicked(const std::string& typeName) = 0;
  virtual void ReportQualitySetting(const std::string& settingName) = 0;
  virtual void ReportTime(const std::string& trackerId, float time) = 0;
};

}  // namespace game
