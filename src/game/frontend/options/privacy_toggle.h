#pragma once

// A toggle of the options that stands for one consent, or both. It always shows the privacy
// service's answer, also when the answer changes elsewhere; only the player's own switch of the
// toggle (bound in the scene to `UpdateConsent`) writes an answer.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/services/privacy/consent_category.h"

namespace engine {
class UIToggle;
}

namespace game {

class IPrivacyService;

class PrivacyToggle : public engine::Component {
 public:
  ConsentCategory category = ConsentCategory::None;

  void UpdateConsent();
  /// The category's answer: for `Both`, whether either consent is given.
  bool CategoryValue() const;

  static void Describe(engine::Type<PrivacyToggle>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnConsentStateChange(std::string id, bool value);
  void Mirror();

  engine::Ref<engine::UIToggle> _toggle;
  IPrivacyService* _privacyService = nullptr;
};

}  // namespace game
