#pragma once

// The player's privacy consents.
//
// Only what the game's core reads is declared here so far.

#include "game/core/services/i_dependency.h"

namespace game {

class IPrivacyService : public IDependency {
 public:
  /// "ANALYTICS_CONSENT" is among the accepted consents.
  virtual bool AnalyticsConsent() const = 0;
};

}  // namespace game
