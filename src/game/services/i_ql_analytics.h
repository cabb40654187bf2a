#pragma once

// Reports the game's events to the analytics back ends that may collect them. Callers never
// talk to a back end; every report passes the player's analytics consent first.

#include <string>

#include "game/core/services/i_dependency.h"
#include "game/services/unsupported_operation.h"

namespace game {

class IQLAnalytics : public IDependency {
 public:
  virtual bool IsCollecting() const { ThrowUnsupported("IQLAnalytics", "IsCollecting"); }
  /// The policy address of the first back end; empty before `Init`.
  virtual std::string PrivacyPolicyURL() const {
    ThrowUnsupported("IQLAnalytics", "PrivacyPolicyURL");
  }
  virtual void ReportGameLaunched() { ThrowUnsupported("IQLAnalytics", "ReportGameLaunched"); }
  virtual void ReportScreenShown(const std::string& screenName) {
    ThrowUnsupported("IQLAnalytics", "ReportScreenShown");
  }
  virtual void ReportPlayThroughStarted() = 0;
  virtual void ReportLevelStarted(const std::string& levelName) {
    ThrowUnsupported("IQLAnalytics", "ReportLevelStarted");
  }
  virtual void ReportLevelCompleted(const std::string& levelId, const std::string& levelName,
                                    float completionTime) = 0;
  virtual void ReportLevelFailed(const std::string& levelId, const std::string& levelName,
                                 float playTime) {
    ThrowUnsupported("IQLAnalytics", "ReportLevelFailed");
  }
  virtual void ReportGameCompleted() = 0;
  virtual void ReportAchievement(const std::string& achievemntID) {
    ThrowUnsupported("IQLAnalytics", "ReportAchievement");
  }
  virtual void ReportPlayerSettingsUsed() = 0;
  virtual void ReportFPS(float fps, int count) { ThrowUnsupported("IQLAnalytics", "ReportFPS"); }
  virtual void ReportAdActivity(bool shown, float displayTime) {
    ThrowUnsupported("IQLAnalytics", "ReportAdActivity");
  }
  virtual void ReportShowAdOpportunity() {
    ThrowUnsupported("IQLAnalytics", "ReportShowAdOpportunity");
  }
  virtual void ReportAdClicked(const std::string& typeName) {
    ThrowUnsupported("IQLAnalytics", "ReportAdClicked");
  }
  virtual void ReportQualitySetting(const std::string& settingName) {
    ThrowUnsupported("IQLAnalytics", "ReportQualitySetting");
  }
  virtual void ReportTime(const std::string& trackerId, float time) = 0;
};

}  // namespace game
