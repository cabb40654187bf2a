#pragma once

// What the mediation ad platform asks of an ad mediator: start-up with the application key,
// one interstitial kept loaded, its show, and the player's consent to targeted ads. A mediator
// answers every show with exactly one of closed, load failed or show failed.

#include <functional>
#include <string>

namespace game {

class IAdMediation {
 public:
  struct AdInfo {
    std::string placement;
  };
  struct AdError {
    std::string description;
  };
  /// The answers to one interstitial show; a listener may leave any of them empty.
  struct InterstitialListener {
    std::function<void(const AdInfo&)> closed;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdError&, const AdInfo&)> showFailed;
  };

  virtual ~IAdMediation() = default;

  /// Called once the mediator has started.
  virtual void SetInitializationCompleted(std::function<void()> handler) = 0;
  /// `appKey` is passed on as given; it is a secret and never logged.
  virtual void Init(const std::string& appKey) = 0;
  virtual void LoadInterstitial() = 0;
  /// The game stands still while an ad is on screen.
  virtual void SetPauseWhileShowing(bool pause) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowInterstitial() = 0;
  /// Returns the id that removes the listener again.
  virtual int AddInterstitialListener(InterstitialListener listener) = 0;
  virtual void RemoveInterstitialListener(int id) = 0;
  virtual void SetConsent(bool consent) = 0;
};

}  // namespace game
