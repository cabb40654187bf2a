#pragma once

// Owns the game's one ad source and decides whether an ad may be shown: not before
// `minAdInterval` real seconds have passed since the last ad ended, and only when the source
// has one. The source is the setting `ads.platform` of the services: "none" (the default, no
// ads at all), "fake" (a card that stands in for an ad) or "mediation" (interstitials through an
// ad mediator, with the application key `ads.app_key`). The player's answer to targeted ads
// is passed to the source at start-up and on every change.

#include <limits>
#include <memory>

#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "game/core/levels/level_definition.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class IQLADPlatform;

class QLAdManager : public SubsystemBehaviour {
 public:
  static inline engine::Ref<QLAdManager> instance;
  /// An ad is on screen, from the request to its close; a new game waits while it is.
  static inline bool DisplayingAD = false;

  float minAdInterval = 45;  ///< Real seconds from the end of one ad to the next.
  bool ForceNoAdsAvailable = false;

  QLAdManager();
  ~QLAdManager() override;

  bool isReady() const override;
  /// Long enough since the last ad for another.
  bool HasEnoughTimePassesSinceLastAd() const;
  double TimeSinceLastAd() const;
  /// An ad source is ready to show one now.
  bool AdsAvailable() const;
  /// Shows an ad of that type; true when one was shown.
  engine::Task<bool> ShowAd(AdType type);
  /// Chooses the source from the settings and starts it.
  void Initialize();

  IQLADPlatform* platform() const { return _activeAdPlatform.get(); }

  static void Describe(engine::Type<QLAdManager>& type);

 protected:
  void OnCreate() override;

 private:
  void OnConsentStateChange(std::string id, bool value);

  std::shared_ptr<IQLADPlatform> _activeAdPlatform;
  double m_AdFinishTime = std::numeric_limits<float>::lowest();
};

}  // namespace game
