#pragma once

// Shows the privacy policy in the page viewer, with a close button that appears only once the
// page has loaded (or failed) and a little while has passed, in real time, so that it also
// works while the game is paused. The privacy service opens and closes the policy through it.
// A page shipped with the game is shown in the player's language where it is translated.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/language.h"

namespace game {

class ShowPrivacyView : public engine::Component {
 public:
  static inline engine::Ref<ShowPrivacyView> Instance;
  static constexpr const char* kPolicyAddress = "privacy/policy.html";

  bool displayOnEnable = false;
  float closeButtonShowDelay = 2.5f;  ///< Real seconds after loading ends.
  engine::Ref<engine::SceneObject> closeButton;

  void ShowPrivacy();
  void HidePrivacy();
  bool Displaying() const { return m_displaying; }
  bool IsLoading() const;

  /// The translation of a page shipped with the game, "privacy/policy.fr.html" for
  /// "privacy/policy.html" in French, where the content has one; else the address itself.
  static std::string InLanguage(const std::string& address, Language language);

  static void Describe(engine::Type<ShowPrivacyView>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowCloseButton();

  bool m_displaying = false;
};

}  // namespace game
