#pragma once

// The game's own ad mediator, kept on this device: its interstitial is a card from content that
// the player closes, or that closes itself after a few seconds. Nothing is fetched and nothing
// is sent; the consent is only kept. Without the card in the content, loading fails and every
// show is answered with a failure.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "game/services/ads/i_ad_mediation.h"

namespace engine {
class SceneObject;
}

namespace game {

class LocalAdMediation : public IAdMediation {
 public:
  static constexpr const char* kCardTemplate = "Prefabs/Ads/MediationCard";

  LocalAdMediation();
  ~LocalAdMediation() override;

  void SetInitializationCompleted(std::function<void()> handler) override;
  void Init(const std::string& appKey) override;
  void LoadInterstitial() override;
  void SetPauseWhileShowing(bool pause) override { pauseWhileShowing_ = pause; }
  bool IsInterstitialReady() const override { return interstitialReady_; }
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowInterstitial() override;
  int AddInterstitialListener(InterstitialListener listener) override;
  void RemoveInterstitialListener(int id) override;
  void SetConsent(bool consent) override { consent_ = consent; }

  bool initialized() const { return initialized_; }
  bool consent() const { return consent_; }
  /// The card on screen, if any.
  engine::SceneObject* card() const { return card_.TryGet(); }

 private:
  void CardClosed();
  void RaiseLoadFailed(const std::string& description);
  void RaiseShowFailed(const std::string& description);

  std::function<void()> initializationCompleted_;
  bool initialized_ = false;
  bool interstitialReady_ = false;
  bool pauseWhileShowing_ = false;
  bool consent_ = false;
  float timeScaleBeforeAd_ = 1;
  engine::Ref<engine::SceneObject> card_;
  std::map<int, InterstitialListener> listeners_;
  int nextListenerId_ = 1;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  ///< Lets a card outlive this safely.
};

}  // namespace game
