/*
 * Picks one ad platform from the service settings when the component is created, then passes it
 * consent changes, availability queries and requests to show an ad. Without a platform the queries
 * answer false and ShowAd ends at once with false. ShowAd tests neither the interval nor
 * ForceNoAdsAvailable, so those limits hold only for callers that ask
 * HasEnoughTimePassesSinceLastAd and AdsAvailable first.
 */
#include "game/services/ql_ad_manager.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/ads/ql_ad_platform_none.h"
#include "game/services/ads/ql_fake_ads.h"
#include "game/services/ads/ql_mediation_ads.h"
#include "game/services/config/service_settings.h"
#include "game/services/i_privacy_service.h"

namespace game {

void QLAdManager::Describe(engine::Type<QLAdManager>& type) {
  type.Field("minAdInterval", &QLAdManager::minAdInterval)
      .Field("ForceNoAdsAvailable", &QLAdManager::ForceNoAdsAvailable);
}
REGISTER_COMPONENT(QLAdManager, SubsystemBehaviour);

QLAdManager::QLAdManager() = default;
QLAdManager::~QLAdManager() = default;

void QLAdManager::OnCreate() {
  instance = *this;
  // Leaves _activeAdPlatform null on a platform without ads, which is why the methods below test
  // the pointer before using it.
  if (!QLConfig::PlatformSupportsAds) return;
  Initialize();
}

void QLAdManager::Initialize() {
  engine::log::Info("QLAdManager Initialize Platform");
  const std::string chosen = ServiceSettings::Instance().GetString("ads.platform", "none");
  if (chosen == "fake") {
    _activeAdPlatform = std::make_shared<QLFakeAds>();
  } else if (chosen == "mediation") {
    _activeAdPlatform =
        std::make_shared<QLMediationAds>(ServiceSettings::Instance().GetString("ads.app_key", ""));
  } else {
    if (chosen != "none") {
      engine::log::Error("QLAdManager: no ad platform '{}'; showing no ads", chosen);
    }
    _activeAdPlatform = std::make_shared<QLADPlatformNone>();
  }
  // Consent goes in before the platform's own Initialize, so that it starts with the player's
  // answer; later changes arrive through the event.
  if (DependencyLocator::Has<IPrivacyService>()) {
    if (IPrivacyService* privacy = DependencyLocator::Get<IPrivacyService>()) {
      _activeAdPlatform->SetTrackingConsent(privacy->TargetedAdsConsent());
      privacy->OnConsentStateChange().Add(this, &QLAdManager::OnConsentStateChange);
    }
  }
  _activeAdPlatform->Initialize();
}

// The event's handlers take its arguments as it declares them, by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void QLAdManager::OnConsentStateChange(std::string id, bool value) {
  if (id == IPrivacyService::kTargetedAdsConsent && _activeAdPlatform) {
    _activeAdPlatform->SetTrackingConsent(value);
  }
}

bool QLAdManager::isReady() const { return _activeAdPlatform && _activeAdPlatform->Initialized(); }

double QLAdManager::TimeSinceLastAd() const { return engine::Time::realTime() - m_AdFinishTime; }

bool QLAdManager::HasEnoughTimePassesSinceLastAd() const {
  // The comparison is strict: with 45, exactly 45 seconds is still too soon. m_AdFinishTime starts
  // at the lowest float, so the first ad is never held back.
  return minAdInterval < TimeSinceLastAd();
}

bool QLAdManager::AdsAvailable() const {
  if (ForceNoAdsAvailable || !_activeAdPlatform) return false;
  return _activeAdPlatform->AdsAvailable();
}

engine::Task<bool> QLAdManager::ShowAd(AdType type) {
  if (!QLConfig::PlatformSupportsAds || !_activeAdPlatform) co_return false;
  // Held by the task, so that the source outlives a manager destroyed meanwhile.
  std::shared_ptr<IQLADPlatform> platform = _activeAdPlatform;
  DisplayingAD = true;
  bool shown = false;
  try {
    shown = co_await platform->ShowAD(type);
  } catch (...) {
    // Cleared on this path too, or a failed ad would leave new games waiting.
    DisplayingAD = false;
    throw;
  }
  DisplayingAD = false;
  // Only an ad that was shown restarts the interval; a refused one leaves it as it was.
  if (shown) m_AdFinishTime = engine::Time::realTime();
  co_return shown;
}

}  // namespace game
