#pragma once

// The one place through which the game reports what players do. A report is dropped unless the
// player has given the analytics consent; otherwise it goes to every back end that is collecting.
// Until the legal dialog has been shown once ("DISPLAYED_LEGAL" is stored), reports wait in
// memory, so that nothing is kept of a player who then refuses; a refusal drops them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/analytics/i_ql_analytics_platform.h"
#include "game/services/i_ql_analytics.h"

namespace game {

class IPrivacyService;

class QLAnalytics : public IQLAnalytics {
 public:
  /// The five texts of the settings report.
  struct PlayerSettingsTexts {
    std::string controlScheme, invertetyped, swapped, language, usingSocial;
  };
  /// Values that other parts of the game own, looked up when a report is prepared.
  struct Sources {
    /// Why the current level failed.
    std::function<std::string()> failReason;
    /// The name of the level being played; empty outside a level.
    std::function<std::string()> currentLevelName;
    /// None while no control scheme is selected.
    std::function<std::optional<PlayerSettingsTexts>()> playerSettings;
    /// Seconds from the first session to the first completion; none when a date is missing.
    std::function<std::optional<double>()> completionDuration;
  };
  /// Makes the platforms that `Init` adds; by default the device's own.
  using PlatformFactory = std::function<std::unique_ptr<IQLAnalyticsPlatform>()>;

  QLAnalytics();
  QLAnalytics(Sources sources, PlatformFactory factory);

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return state_; }

  bool IsCollecting() const override { return !DontSend(); }
  std::string PrivacyPolicyURL() const override;
  void ReportGameLaunched() override;
  void ReportScreenShown(const std::string& screenName) override;
  void ReportPlayThroughStarted() override;
  void ReportLevelStarted(const std::string& levelName) override;
  void ReportLevelCompleted(const std::string& levelId, const std::string& levelName,
                            float completionTime) override;
  void ReportLevelFailed(const std::string& levelId, const std::string& levelName,
                         float playTime) override;
  void ReportGameCompleted() override;
  void ReportAchievement(const std::string& achievemntID) override;
  void ReportPlayerSettingsUsed() override;
  void ReportFPS(float fps, int count) override;
  void ReportAdActivity(bool shown, float displayTime) override;
  void ReportShowAdOpportunity() override;
  void ReportAdClicked(const std::string& typeName) override;
  void ReportQualitySetting(const std::string& settingName) override;
  void ReportTime(const std::string& trackerId, float time) override;

  /// Why the current level failed: the object name of its failed mission-critical objective;
  /// "Player Death" when none failed; "Test Fail" outside a level.
  static std::string DefaultFailReason();

  const std::vector<std::unique_ptr<IQLAnalyticsPlatform>>& platforms() const { return platforms_; }

 private:
  using Report = std::function<void(IQLAnalyticsPlatform&)>;
  static constexpr std::size_t kMostHeldReports = 256;

  bool DontSend() const;
  void Send(Report report);
  void SendNow(const Report& report);
  void OnConsentStateChange(const std::string& id, bool hasConsent);

  Sources sources_;
  PlatformFactory factory_;
  DependencyState state_ = DependencyState::None;
  std::vector<std::unique_ptr<IQLAnalyticsPlatform>> platforms_;
  IPrivacyService* privacyService_ = nullptr;
  bool withoutPrivacyService_ = false;  ///< Initialised with no consent to ask: nothing is sent.
  std::vector<Report> held_;            // reports made before the legal dialog was first shown
  std::shared_ptr<int> life_ = std::make_shared<int>();
};

}  // namespace game
