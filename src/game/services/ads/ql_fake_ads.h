#pragma once

// A stand-in for real ads while the game is tried out: a translucent white card over the whole
// screen that names the ad type, shown for two seconds.

#include "engine/scene/ref.h"
#include "game/services/ads/i_ql_ad_platform.h"

namespace engine {
class SceneObject;
}

namespace game {

class QLFakeAds : public IQLADPlatform {
 public:
  static constexpr double kShowSeconds = 2;

  bool AdsAvailable() const override { return initialized_; }
  /// Not answered by this source: throws.
  bool AdTypeAvailable(AdType type) const override;
  bool Initialized() const override { return initialized_; }
  bool DisplayingAd() const override;
  bool FailedToDisplay() const override { return false; }
  void Initialize() override { initialized_ = true; }
  engine::Task<bool> ShowAD(AdType adType) override;
  bool TrackingConsent() const override { return false; }
  void SetTrackingConsent(bool) override {}

  /// The card, once it has been made.
  engine::SceneObject* card() const { return _fakeAdObject.TryGet(); }

 private:
  void ShowCard(AdType type);

  bool initialized_ = false;
  engine::Ref<engine::SceneObject> _fakeAdObject;
};

}  // namespace game
