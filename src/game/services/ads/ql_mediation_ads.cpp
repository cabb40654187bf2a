/*
 * Turns the mediator's callbacks into one awaited answer per ad. Initialize starts the mediator,
 * directly or through WaitForNetwork, and StartMediation loads the first interstitial; each closed
 * ad then loads the next. ShowAD listens, shows, waits for an answer or the timeout, settles the
 * flags that callers poll, and only then reports and raises OnAdActivityFinished. The consent is
 * read back from the stored settings, not from the mediator.
 */
#include "game/services/ads/ql_mediation_ads.h"

#include <optional>
#include <utility>

#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/services/ads/i_ad_mediation.h"
#include "game/services/ads/local_ad_mediation.h"
#include "game/services/i_ql_analytics.h"

namespace game {

// The network is sampled here, and Initialize goes by this value, not by a fresh check.
QLMediationAds::QLMediationAds(std::string appKey, std::unique_ptr<IAdMediation> mediation)
    : appKey_(std::move(appKey)),
      mediation_(mediation ? std::move(mediation) : std::make_unique<LocalAdMediation>()),
      hasInternet_(GameSystems::HasInternet()) {}

// life_ is declared last and so destroyed first: it has expired before networkWait_ and mediation_
// go.
QLMediationAds::~QLMediationAds() = default;

bool QLMediationAds::AdsAvailable() const { return mediation_->IsInterstitialReady(); }

bool QLMediationAds::AdTypeAvailable(AdType type) const {
  switch (type) {
    case AdType::FullScreen:
    case AdType::Interstitial:
    case AdType::Video:
      return mediation_->IsInterstitialReady();
    case AdType::Rewarded:
      return mediation_->IsRewardedVideoAvailable();
    case AdType::Banner:
      return false;
  }
  return false;
}

void QLMediationAds::Initialize() {
  if (hasInternet_) {
    StartMediation();
    return;
  }
  // Ready at once, so that start-up goes on; the ads come once the network does.
  initialized_ = true;
  networkWait_ = WaitForNetwork(life_);
}

void QLMediationAds::StartMediation() {
  // Set before Init, so that a completion reported during that call is not missed.
  mediation_->SetInitializationCompleted([this] {
    engine::log::Info("QLMediationAds Initialized");
    initialized_ = true;
  });
  mediation_->Init(appKey_);
  mediation_->LoadInterstitial();
  mediation_->SetPauseWhileShowing(true);
}

engine::Task<> QLMediationAds::WaitForNetwork(std::weak_ptr<int> life) {
  while (!GameSystems::HasInternet()) {
    co_await engine::RealSeconds(kNetworkCheckSeconds);
    // This object may have been destroyed during the wait, so the check comes before any member is
    // touched. The loop's own condition is static, and `life` is a copy held by the coroutine.
    if (life.expired()) co_return;
  }
  hasInternet_ = true;
  StartMediation();
}

engine::Task<bool> QLMediationAds::ShowAD(AdType adType) {
  // A refused type leaves the flags alone, reaches no analytics and raises no event; the caller
  // only gets false.
  if (adType == AdType::Rewarded || adType == AdType::Banner) {
    engine::log::Error("QLMediationAds not implemented {}", engine::EnumName(adType));
    co_return false;
  }
  displayingAd_ = true;
  engine::TaskCompletionSource<bool> answer;
  const double start = engine::Time::realTime();
  // Registered before the show, so that even an answer given inside ShowInterstitial is caught. A
  // load failure reported in the meantime counts as an answer too.
  const int listener = mediation_->AddInterstitialListener({
      .closed =
          [this, answer](const IAdMediation::AdInfo&) mutable {
            mediation_->LoadInterstitial();
            answer.SetResult(true);
          },
      .loadFailed =
          [answer](const IAdMediation::AdError& error) mutable {
            engine::log::Info("Ad failed to show. Reason: {}", error.description);
            answer.SetResult(false);
          },
      .showFailed =
          [answer](const IAdMediation::AdError& error, const IAdMediation::AdInfo&) mutable {
            engine::log::Info("Ad failed to show. Reason: {}", error.description);
            answer.SetResult(false);
          },
  });
  co_await engine::RealSeconds(kShowDelaySeconds);
  mediation_->ShowInterstitial();
  const engine::Timed<bool> answered =
      co_await engine::WithTimeout(answer.task(), kAnswerTimeoutSeconds);
  if (!answered) engine::log::Warning("QLMediationAds: the ad mediator gave no answer");
  // A timeout and a reported failure both end as false; only a closed ad gives true.
  const bool success = answered && answered.value.value_or(false);
  // Both flags are settled before the waits below, so code that polls them sees the outcome at
  // least half a second before OnAdActivityFinished.
  failedToDisplay_ = !success;
  displayingAd_ = false;
  co_await engine::RealSeconds(kShowDelaySeconds);
  co_await engine::Until([] { return engine::World::Get().focused(); });
  // The time covers both delays and the wait for focus as well: an ad closed 3 seconds after the
  // show is reported as at least 0.5 + 3 + 0.5 = 4 seconds.
  ReportAdActivity(success, engine::Time::realTime() - start);
  mediation_->RemoveInterstitialListener(listener);
  OnAdActivityFinished.Raise();
  co_return success;
}

void QLMediationAds::ReportAdActivity(bool shown, double displayTime) {
  // Analytics is optional here: without the service the outcome is dropped.
  if (!DependencyLocator::Has<IQLAnalytics>()) return;
  if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>())
    analytics->ReportAdActivity(shown, static_cast<float>(displayTime));
}

bool QLMediationAds::TrackingConsent() const {
  // With nothing stored the default 0 reads as no consent.
  return engine::StoredSettings::Instance().GetInt(MEDIATION_CONSENT_KEY, 0) == 1;
}

void QLMediationAds::SetTrackingConsent(bool consent) {
  mediation_->SetConsent(consent);
  engine::StoredSettings::Instance().SetInt(MEDIATION_CONSENT_KEY, consent ? 1 : 0);
}

}  // namespace game
