#pragma once

// The player's answers to the consents that the game asks for: collection of analytics, targeted
// advertising, and one opt-in for each legal regime of the player's country. Menus, the legal
// dialog, analytics and the player's cloud summary read and change them only through this.

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/task.h"
#include "game/core/services/i_dependency.h"
#include "game/services/unsupported_operation.h"

namespace game {

class IPrivacyService : public IDependency {
 public:
  static constexpr const char* kAnalyticsConsent = "ANALYTICS_CONSENT";
  static constexpr const char* kTargetedAdsConsent = "TARGETED_ADS_CONSENT";
  static constexpr const char* kOptInConsentPrefix = "OPT_IN_CONSENT_";

  /// No required id is missing an answer.
  virtual bool UserIsCompliant() const { ThrowUnsupported("IPrivacyService", "UserIsCompliant"); }
  /// "ANALYTICS_CONSENT" is among the accepted consents.
  virtual bool AnalyticsConsent() const = 0;
  virtual bool TargetedAdsConsent() const {
    ThrowUnsupported("IPrivacyService", "TargetedAdsConsent");
  }
  /// Ids answered true, in the order they were first answered.
  virtual std::vector<std::string> Accepted() const {
    ThrowUnsupported("IPrivacyService", "Accepted");
  }
  /// Ids the player must answer; empty until `Init` has run.
  virtual std::vector<std::string> Required() const {
    ThrowUnsupported("IPrivacyService", "Required");
  }
  /// Required ids, in their order, with no answer either way.
  virtual std::vector<std::string> Missing() const {
    ThrowUnsupported("IPrivacyService", "Missing");
  }
  virtual std::vector<std::string> Refused() const {
    ThrowUnsupported("IPrivacyService", "Refused");
  }
  /// Records an answer, stores it and announces it; false when it was the answer already held.
  virtual bool SetConsent(const std::string& id, bool newValue) {
    ThrowUnsupported("IPrivacyService", "SetConsent");
  }
  virtual bool HasGivenConsent(const std::string& id) const {
    ThrowUnsupported("IPrivacyService", "HasGivenConsent");
  }
  virtual bool HasResponse(const std::string& id) const {
    ThrowUnsupported("IPrivacyService", "HasResponse");
  }
  virtual bool TryGetResponse(const std::string& id, bool& accepted) const {
    ThrowUnsupported("IPrivacyService", "TryGetResponse");
  }
  /// Turns every answer into a refusal on the disk and forgets them all in memory.
  virtual void Reset() { ThrowUnsupported("IPrivacyService", "Reset"); }
  virtual void ShowPrivacyPolicy() { ThrowUnsupported("IPrivacyService", "ShowPrivacyPolicy"); }
  virtual void HidePrivacyPolicy() { ThrowUnsupported("IPrivacyService", "HidePrivacyPolicy"); }
  virtual engine::Task<bool> RequestATTAuthorization() {
    ThrowUnsupported("IPrivacyService", "RequestATTAuthorization");
  }
  virtual engine::Task<> ShowATTDialogIfrequired() {
    ThrowUnsupported("IPrivacyService", "ShowATTDialogIfrequired");
  }
  /// Raised after each change has been stored, with the id and its new answer.
  virtual engine::Event<std::string, bool>& OnConsentStateChange() {
    ThrowUnsupported("IPrivacyService", "OnConsentStateChange");
  }
};

}  // namespace game
