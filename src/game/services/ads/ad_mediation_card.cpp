/*
 * Brings the button, the countdown and the disabling of the card together in Close, which lets
 * only the first of them through to onClosed.
 */
#include "game/services/ads/ad_mediation_card.h"

#include <utility>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_button.h"

namespace game {

void AdMediationCard::Describe(engine::Type<AdMediationCard>& type) {
  type.Field("closeButton", &AdMediationCard::closeButton, "closes the card when clicked")
      .Field("showSeconds", &AdMediationCard::showSeconds, "real seconds until it closes itself")
      .Operation("Close", &AdMediationCard::Close);
}
REGISTER_COMPONENT(AdMediationCard, engine::Component);

void AdMediationCard::OnEnable() {
  if (engine::UIButton* button = closeButton.TryGet())
    button->OnClicked.Add(this, &AdMediationCard::Close);
  StartRoutine(CloseWhenShown());
}

void AdMediationCard::OnDisable() {
  if (engine::UIButton* button = closeButton.TryGet())
    button->OnClicked.Remove(this, &AdMediationCard::Close);
  // A card taken away by other means has closed as well.
  Close();
}

engine::Routine AdMediationCard::CloseWhenShown() {
  // Real time, because the mediator may have set the time scale to 0 while the card is up.
  co_await engine::RealSeconds(showSeconds);
  Close();
}

void AdMediationCard::Close() {
  if (closed_) return;
  // Set before the callback, which may get the card disabled and so lead back into Close.
  closed_ = true;
  StopAllRoutines();
  // The function is moved into a local first, so it stays alive while it runs even if the card
  // does not.
  if (std::function<void()> callback = std::exchange(onClosed, nullptr)) callback();
}

}  // namespace game
