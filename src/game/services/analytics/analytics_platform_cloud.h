#pragma once

// The game's analytics back end. Each report while collecting becomes one named event with
// ordered, named parameters, kept in the device's event queue (`analytics_queue.jsonl` in the
// data folder) as {"name":..,"time":..,"parameters":{..}}. Nothing is uploaded. The event and
// parameter names are what dashboards read, so they never change.

#include <functional>
#include <string>

#include "game/services/analytics/analytics_event_queue.h"
#include "game/services/analytics/i_ql_analytics_platform.h"

namespace game {

class AnalyticsPlatform_Cloud : public IQLAnalyticsPlatform {
 public:
  static constexpr const char* LEVEL_RATING = "levelRating";
  static constexpr const char* ID = "id";
  static constexpr const char* TIME_TRACKER_ID = "trackerId";
  static constexpr const char* SECONDS = "seconds";
  static constexpr const char* LEVEL_FAIL_REASON = "levelFailReason";
  static constexpr const char* DEVICE = "device";
  static constexpr const char* AD_TYPE = "adType";
  static constexpr const char* COUNT = "count";
  static constexpr const char* LEVEL_NAME = "levelName";
  static constexpr const char* LEVEL_ID = "levelId";
  static constexpr const char* SCREEN_NAME = "screenName";
  static constexpr const char* TIME = "time";
  /// What the device is called in events; never a host or user name.
  static constexpr const char* kDeviceName = "Linux desktop";

  /// Values that other parts of the game own: the current level's rating (0..1, none outside
  /// a game) and the player's total play time in seconds.
  struct Sources {
    std::function<std::optional<float>()> levelRating;
    std::function<float()> totalPlayTime;
  };

  AnalyticsPlatform_Cloud();
  AnalyticsPlatform_Cloud(AnalyticsEventQueue queue, Sources sources);

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return state_; }

  std::string PlatformName() const override { return "Device analytics"; }
  bool IsCollecting() const override { return collecting_; }
  std::string PrivacyPolicyURL() const override { return "privacy/policy.html"; }
  void RequestDeletion() override { queue_.Clear(); }
  void StopCollecting() override { collecting_ = false; }
  void StartCollecting() override { collecting_ = true; }

  void ReportGameLaunched(const std::string& version) override;
  void ReportGameClosed(float sessionTime) override;
  void ReportScreen(const std::string& screenName) override;
  void ReportPlayThroughStarted() override {}
  void ReportLevelStarted(const std::string& levelName) override;
  void ReportLevelCompleted(const std::string& levelId, const std::string& levelName,
                            float time) override;
  void ReportLevelFailed(const std::string& levelName, const std::string& failReason, float time,
                         const std::string& levelId) override;
  void ReportGameCompleted(double durationSeconds) override;
  void ReportAchievement(const std::string& achievemntID) override;
  void ReportPlayerSettingsUsed(const std::string& controlScheme, const std::string& invertetyped,
                                const std::string& swapped, const std::string& language,
                                const std::string& usingSocial) override;
  void ReportShowAdOpportunity() override;
  void ReportAdActivity(bool shown, float displayTime) override;
  void ReportAdClicked(const std::string& typeName) override;
  void ReportQualitySetting(const std::string& name) override;
  void ReportFPS(const std::string& level, float fps, int freezes) override;
  void ReportTime(const std::string& name, float time) override;

  const AnalyticsEventQueue& queue() const { return queue_; }

  /// Whole numbers in events: the nearest, halves to the even neighbour.
  static int Rounded(double value);

 private:
  class Event;
  void Record(const Event& event);

  AnalyticsEventQueue queue_;
  Sources sources_;
  DependencyState state_ = DependencyState::None;
  bool collecting_ = false;
};

}  // namespace game
