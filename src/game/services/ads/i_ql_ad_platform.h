#pragma once

// One source of ads as the ad manager sees it.

#include "engine/scene/event.h"
#include "engine/scene/task.h"
#include "game/core/levels/level_definition.h"

namespace game {

class IQLADPlatform {
 public:
  virtual ~IQLADPlatform() = default;

  virtual bool AdsAvailable() const = 0;
  virtual bool AdTypeAvailable(AdType type) const = 0;
  virtual bool Initialized() const = 0;
  virtual bool DisplayingAd() const = 0;
  virtual bool FailedToDisplay() const = 0;
  virtual void Initialize() = 0;
  /// Shows one ad; true when it was shown.
  virtual engine::Task<bool> ShowAD(AdType adType) = 0;
  virtual bool TrackingConsent() const = 0;
  /// The player's answer to targeted ads, passed on to the source.
  virtual void SetTrackingConsent(bool consent) = 0;

  /// Raised when a display attempt ends.
  engine::Event<> OnAdActivityFinished;
};

}  // namespace game
