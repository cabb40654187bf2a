#pragma once

// One analytics back end as the analytics service sees it: it collects only while told to, and
// turns each report into one named event.

#include <optional>
#include <string>

#include "game/core/services/i_dependency.h"

namespace game {

class IQLAnalyticsPlatform : public IDependency {
 public:
  virtual std::string PlatformName() const = 0;
  virtual bool IsCollecting() const = 0;
  virtual std::string PrivacyPolicyURL() const = 0;
  /// Removes what has been collected.
  virtual void RequestDeletion() = 0;
  virtual void StopCollecting() = 0;
  virtual void StartCollecting() = 0;

  virtual void ReportGameLaunched(const std::string& version) = 0;
  virtual void ReportGameClosed(float sessionTime) = 0;
  virtual void ReportScreen(const std::string& screenName) = 0;
  virtual void ReportPlayThroughStarted() = 0;
  virtual void ReportLevelStarted(const std::string& levelName) = 0;
  virtual void ReportLevelCompleted(const std::string& levelId, const std::string& levelName,
                                    float time) = 0;
  virtual void ReportLevelFailed(const std::string& levelName, const std::string& failReason,
                                 float time, const std::string& levelId) = 0;
  /// `durationSeconds`: from the first session to the first completion.
  virtual void ReportGameCompleted(double durationSeconds) = 0;
  virtual void ReportAchievement(const std::string& achievemntID) = 0;
  virtual void ReportPlayerSettingsUsed(const std::string& controlScheme,
                                        const std::string& invertetyped, const std::string& swapped,
                                        const std::string& language,
                                        const std::string& usingSocial) = 0;
  virtual void ReportShowAdOpportunity() = 0;
  virtual void ReportAdActivity(bool shown, float displayTime) = 0;
  virtual void ReportAdClicked(const std::string& typeName) = 0;
  virtual void ReportQualitySetting(const std::string& name) = 0;
  virtual void ReportFPS(const std::string& level, float fps, int freezes) = 0;
  virtual void ReportTime(const std::string& name, float time) = 0;
};

}  // namespace game
