/*
 * Handles the privacy pane's buttons: one asks the privacy service to show its policy, the other
 * only writes a log line.
 */
#include "game/frontend/options/privacy_config_pane.h"

#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/i_privacy_service.h"

namespace game {

void PrivacyConfigPane::Describe(engine::Type<PrivacyConfigPane>& type) {
  type.Operation("Display_Analytics_PrivacyPolicy",
                 &PrivacyConfigPane::Display_Analytics_PrivacyPolicy)
      .Operation("OpeniOSPrivacySettings", &PrivacyConfigPane::OpeniOSPrivacySettings);
}
REGISTER_COMPONENT(PrivacyConfigPane, engine::Component);

void PrivacyConfigPane::Display_Analytics_PrivacyPolicy() {
  // Asks whether the service is registered before fetching it; without one the button does
  // nothing.
  if (!DependencyLocator::Has<IPrivacyService>()) return;
  if (IPrivacyService* privacy = DependencyLocator::Get<IPrivacyService>())
    privacy->ShowPrivacyPolicy();
}

// Opens no settings and changes no state; the log line is its whole effect.
void PrivacyConfigPane::OpeniOSPrivacySettings() {
  engine::log::Info("OpenSettings is only supported on iOS.");
}

}  // namespace game
