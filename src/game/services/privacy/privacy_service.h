#pragma once

// Keeps the player's consent answers in the stored setting "legalConsents" (one JSON object, in
// the order the answers were first given) and announces every change. Nothing starts accepted:
// on a first launch, in every country, both base consents stay unanswered until the player
// answers them in the legal dialog. China adds the opt-in "OPT_IN_CONSENT_PIPL".

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/i_privacy_service.h"

namespace game {

class PrivacyService : public IPrivacyService {
 public:
  /// Answers with the player's two-letter country code, or none when it is unknown.
  using CountryLookup = std::function<engine::Task<std::optional<std::string>>()>;
  /// Shows (true) or hides (false) the privacy-policy page.
  using PolicyView = std::function<void(bool show)>;

  /// The country comes from the desktop's locale.
  PrivacyService();
  explicit PrivacyService(CountryLookup lookup);

  engine::Task<bool> Init(std::any initData) override;
  DependencyState State() const override { return state_; }

  bool UserIsCompliant() const override { return Missing().empty(); }
  bool AnalyticsConsent() const override { return HasGivenConsent(kAnalyticsConsent); }
  bool TargetedAdsConsent() const override { return HasGivenConsent(kTargetedAdsConsent); }
  std::vector<std::string> Accepted() const override { return WithAnswer(true); }
  std::vector<std::string> Required() const override { return required_; }
  std::vector<std::string> Missing() const override;
  std::vector<std::string> Refused() const override { return WithAnswer(false); }
  bool SetConsent(const std::string& id, bool newValue) override;
  bool HasGivenConsent(const std::string& id) const override;
  bool HasResponse(const std::string& id) const override;
  bool TryGetResponse(const std::string& id, bool& accepted) const override;
  void Reset() override;
  void ShowPrivacyPolicy() override;
  void HidePrivacyPolicy() override;
  engine::Task<bool> RequestATTAuthorization() override;
  engine::Task<> ShowATTDialogIfrequired() override;
  engine::Event<std::string, bool>& OnConsentStateChange() override { return onChange_; }

  /// The page that the policy operations open and close; the privacy view sets itself here.
  static void SetPolicyView(PolicyView view);

  /// The legal regimes of a country: "PIPL" for exactly "CN", none elsewhere.
  static std::vector<std::string> LegislationsOf(const std::string& country);
  /// The answers as stored: {"ANALYTICS_CONSENT":true,...}; none when the text is not such an
  /// object.
  static std::optional<std::vector<std::pair<std::string, bool>>> ParseAnswers(
      const std::string& text);
  static std::string WriteAnswers(const std::vector<std::pair<std::string, bool>>& answers);

 private:
  engine::Task<std::optional<std::vector<std::string>>> GetLegislationAsync();
  std::vector<std::string> WithAnswer(bool answer) const;
  const bool* Find(const std::string& id) const;
  void Save();

  CountryLookup lookup_;
  DependencyState state_ = DependencyState::None;
  std::vector<std::pair<std::string, bool>> answers_;  // in the order first answered
  std::vector<std::string> required_;
  engine::Event<std::string, bool> onChange_;
};

}  // namespace game
