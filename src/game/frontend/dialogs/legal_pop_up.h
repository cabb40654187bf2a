#pragma once

// The consent dialog of the first run: toggles for analytics and for targeted ads, and one
// button that closes it. On closing, both toggles are stored as the player left them, whether
// touched or not, so that a toggle left off is a refusal; `optInMissingOnDismiss` then accepts
// only the other consents still unanswered (the legal opt-ins).

#include <vector>

#include "engine/scene/ref.h"
#include "game/frontend/dialogs/dialog_base_class.h"

namespace engine {
class UIButton;
class UIToggle;
}  // namespace engine

namespace game {

class IPrivacyService;

class LegalPopUp : public DialogBaseClass {
 public:
  bool optInMissingOnDismiss = false;
  std::vector<engine::Ref<engine::SceneObject>> adsRelated;    ///< Shown where ads exist.
  std::vector<engine::Ref<engine::SceneObject>> noAdsRelated;  ///< Shown where they do not.
  std::vector<engine::Ref<engine::UIToggle>> adToggles;
  std::vector<engine::Ref<engine::UIToggle>> analyticsToggles;
  engine::Ref<engine::UIButton> dismissButton;

  void Dismiss() override;

  static void Describe(engine::Type<LegalPopUp>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAnalyticsChanged(bool value) { _analyticsConsent = value; }
  void OnAdsChanged(bool value) { _adsConsent = value; }

  IPrivacyService* _privacyService = nullptr;
  bool _analyticsConsent = false;
  bool _adsConsent = false;
};

}  // namespace game
