/*
 * Loads the two stored consents on enabling, shows them on the toggles and listens for changes.
 * The change handlers only update the two member flags; nothing reaches the privacy service until
 * Dismiss writes both, fills in the rest if asked to, and marks the dialog as closed.
 */
#include "game/frontend/dialogs/legal_pop_up.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/i_privacy_service.h"

namespace game {

void LegalPopUp::Describe(engine::Type<LegalPopUp>& type) {
  type.Field("optInMissingOnDismiss", &LegalPopUp::optInMissingOnDismiss)
      .Field("adsRelated", &LegalPopUp::adsRelated)
      .Field("noAdsRelated", &LegalPopUp::noAdsRelated)
      .Field("adToggles", &LegalPopUp::adToggles)
      .Field("analyticsToggles", &LegalPopUp::analyticsToggles)
      .Field("dismissButton", &LegalPopUp::dismissButton);
}
REGISTER_COMPONENT(LegalPopUp, DialogBaseClass);

// The service has to be registered by now, since the later methods use this pointer directly.
void LegalPopUp::OnCreate() { _privacyService = DependencyLocator::Get<IPrivacyService>(); }

void LegalPopUp::OnEnable() {
  bool answer = false;
  // A consent never answered counts as false, the same as a refusal.
  _analyticsConsent =
      _privacyService->TryGetResponse(IPrivacyService::kAnalyticsConsent, answer) && answer;
  // Cleared so that the analytics answer cannot carry over into the ads one.
  answer = false;
  _adsConsent =
      _privacyService->TryGetResponse(IPrivacyService::kTargetedAdsConsent, answer) && answer;

  // Exactly one of the two groups is switched on: without ads, adsRelated goes off and
  // noAdsRelated comes on.
  const bool ads = QLConfig::PlatformSupportsAds;
  for (const auto& object : adsRelated) {
    if (object) object->SetActive(ads);
  }
  for (const auto& object : noAdsRelated) {
    if (object) object->SetActive(!ads);
  }
  for (const auto& toggle : analyticsToggles) {
    if (!toggle) continue;
    // The value is set before the handler is added, so filling in the toggle is not taken for a
    // change by the player.
    toggle->SetValueSilently(_privacyService->HasGivenConsent(IPrivacyService::kAnalyticsConsent));
    toggle->OnChanged.Add(this, &LegalPopUp::OnAnalyticsChanged);
  }
  for (const auto& toggle : adToggles) {
    if (!toggle) continue;
    toggle->SetValueSilently(
        _privacyService->HasGivenConsent(IPrivacyService::kTargetedAdsConsent));
    toggle->OnChanged.Add(this, &LegalPopUp::OnAdsChanged);
  }
  if (dismissButton) dismissButton->OnClicked.Add(this, &LegalPopUp::Dismiss);
}

// Undoes each registration made in OnEnable, so that enabling the dialog again does not leave a
// handler attached twice.
void LegalPopUp::OnDisable() {
  for (const auto& toggle : analyticsToggles) {
    if (toggle) toggle->OnChanged.Remove(this, &LegalPopUp::OnAnalyticsChanged);
  }
  for (const auto& toggle : adToggles) {
    if (toggle) toggle->OnChanged.Remove(this, &LegalPopUp::OnAdsChanged);
  }
  if (dismissButton) dismissButton->OnClicked.Remove(this, &LegalPopUp::Dismiss);
}

void LegalPopUp::Dismiss() {
  // Both answers are stored as shown, so that a toggle left off is a refusal, not a gap that
  // the opt-in below would fill with consent.
  _privacyService->SetConsent(IPrivacyService::kTargetedAdsConsent, _adsConsent);
  _privacyService->SetConsent(IPrivacyService::kAnalyticsConsent, _analyticsConsent);
  if (optInMissingOnDismiss) {
    for (const std::string& id : _privacyService->Missing()) _privacyService->SetConsent(id, true);
  }
  // Comes last, so that code waiting on Dismissed finds the consents already stored.
  DialogBaseClass::Dismiss();
}

}  // namespace game
