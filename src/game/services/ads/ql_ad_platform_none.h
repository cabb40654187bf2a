#pragma once

// The ad source of a game that shows no ads: nothing is ever available, and a request ends at
// once without an ad. It is the default.

#include "game/services/ads/i_ql_ad_platform.h"

namespace game {

class QLADPlatformNone : public IQLADPlatform {
 public:
  bool AdsAvailable() const override { return false; }
  bool AdTypeAvailable(AdType) const override { return false; }
  bool Initialized() const override { return initialized_; }
  bool DisplayingAd() const override { return false; }
  bool FailedToDisplay() const override { return true; }
  void Initialize() override { initialized_ = true; }
  engine::Task<bool> ShowAD(AdType adType) override;
  bool TrackingConsent() const override { return trackingConsent_; }
  void SetTrackingConsent(bool consent) override { trackingConsent_ = consent; }

 private:
  bool initialized_ = false;
  bool trackingConsent_ = false;
};

}  // namespace game
