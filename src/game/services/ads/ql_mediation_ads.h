#pragma once

// The ad source that goes through an ad mediator for interstitials, and reports each ad's
// outcome to analytics. Its mediator is the device's own unless one is given. Without a network
// at creation it is ready at once, so that start-up is not held up, and starts the mediator once
// the network comes. Only interstitials are shown: rewarded and banner ads are refused.

#include <memory>
#include <string>

#include "engine/scene/task.h"
#include "game/services/ads/i_ad_mediation.h"
#include "game/services/ads/i_ql_ad_platform.h"

namespace game {

class QLMediationAds : public IQLADPlatform {
 public:
  /// The stored setting that keeps the answer to targeted ads, 1 or 0.
  static constexpr const char* MEDIATION_CONSENT_KEY = "user_consent";
  static constexpr double kNetworkCheckSeconds = 0.25;
  static constexpr double kShowDelaySeconds = 0.5;
  /// A mediator that answers a show in no time is given up, so that no caller waits for ever.
  static constexpr double kAnswerTimeoutSeconds = 10;

  /// `appKey`: the mediator's application key, passed on unchanged.
  explicit QLMediationAds(std::string appKey, std::unique_ptr<IAdMediation> mediation = nullptr);
  ~QLMediationAds() override;

  bool AdsAvailable() const override;
  bool AdTypeAvailable(AdType type) const override;
  bool Initialized() const override { return initialized_; }
  bool DisplayingAd() const override { return displayingAd_; }
  bool FailedToDisplay() const override { return failedToDisplay_; }
  void Initialize() override;
  engine::Task<bool> ShowAD(AdType adType) override;
  bool TrackingConsent() const override;
  void SetTrackingConsent(bool consent) override;

  bool HasInternet() const { return hasInternet_; }
  IAdMediation& mediation() const { return *mediation_; }

 private:
  void StartMediation();
  engine::Task<> WaitForNetwork(std::weak_ptr<int> life);
  static void ReportAdActivity(bool shown, double displayTime);

  std::string appKey_;
  std::unique_ptr<IAdMediation> mediation_;
  bool hasInternet_ = false;
  bool initialized_ = false;
  bool displayingAd_ = false;
  bool failedToDisplay_ = false;
  engine::Task<> networkWait_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  ///< Ends the network wait with this.
};

}  // namespace game
