/*
 * Keeps a toggle and the privacy service's consents in step, in both directions. Service to
 * toggle: creation and each consent change run Mirror, which shows CategoryValue silently. Toggle
 * to service: UpdateConsent writes the toggle's value to the consents its category covers.
 */
#include "game/frontend/options/privacy_toggle.h"

#include <stdexcept>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_toggle.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/i_privacy_service.h"

namespace game {

void PrivacyToggle::Describe(engine::Type<PrivacyToggle>& type) {
  type.Field("category", &PrivacyToggle::category)
      .Operation("UpdateConsent", &PrivacyToggle::UpdateConsent);
}
REGISTER_COMPONENT(PrivacyToggle, engine::Component);

void PrivacyToggle::OnCreate() {
  _privacyService = DependencyLocator::Get<IPrivacyService>();
  if (engine::UIToggle* toggle = object().GetComponent<engine::UIToggle>()) _toggle = *toggle;
  // Needs the service and the toggle set above; it shows the present answer, as the event only
  // reports later changes.
  Mirror();
  _privacyService->OnConsentStateChange().Add(this, &PrivacyToggle::OnConsentStateChange);
}

void PrivacyToggle::OnDestroy() {
  if (_privacyService) {
    // Takes the handler off so that the event does not keep calling a destroyed component.
    _privacyService->OnConsentStateChange().Remove(this, &PrivacyToggle::OnConsentStateChange);
  }
}

bool PrivacyToggle::CategoryValue() const {
  switch (category) {
    case ConsentCategory::None:
      return false;
    case ConsentCategory::Analytics:
      return _privacyService->HasGivenConsent(IPrivacyService::kAnalyticsConsent);
    case ConsentCategory::Advertising:
      return _privacyService->HasGivenConsent(IPrivacyService::kTargetedAdsConsent);
    case ConsentCategory::Both:
      // One consent is enough: analytics given and advertising refused still shows the toggle on.
      return _privacyService->HasGivenConsent(IPrivacyService::kAnalyticsConsent) ||
             _privacyService->HasGivenConsent(IPrivacyService::kTargetedAdsConsent);
  }
  // Reached only if `category` holds a value outside the four enumerators, such as one cast from a
  // bad number.
  throw std::out_of_range("category");
}

// The event's handlers take its arguments as it declares them, by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PrivacyToggle::OnConsentStateChange(std::string, bool) { Mirror(); }

void PrivacyToggle::Mirror() {
  // Silently: showing an answer is not the player's act, and must not write one back.
  if (_toggle) _toggle->SetValueSilently(CategoryValue());
}

void PrivacyToggle::UpdateConsent() {
  if (!_toggle) return;
  // Read once, before any write. With `Both` switched off, a change event arriving after the first
  // write could make Mirror show the toggle on again, as advertising is still given; the second
  // write must still use the player's false.
  const bool value = _toggle->value();
  switch (category) {
    case ConsentCategory::None:
      return;
    case ConsentCategory::Analytics:
      _privacyService->SetConsent(IPrivacyService::kAnalyticsConsent, value);
      return;
    case ConsentCategory::Advertising:
      _privacyService->SetConsent(IPrivacyService::kTargetedAdsConsent, value);
      return;
    case ConsentCategory::Both:
      _privacyService->SetConsent(IPrivacyService::kAnalyticsConsent, value);
      _privacyService->SetConsent(IPrivacyService::kTargetedAdsConsent, value);
      return;
  }
  throw std::out_of_range("category");
}

}  // namespace game
