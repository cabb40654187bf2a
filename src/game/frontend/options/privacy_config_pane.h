#pragma once

// The privacy pane's two buttons: the privacy policy, and the system's privacy settings, which
// only one mobile system has.

#include "engine/scene/component.h"

namespace game {

class PrivacyConfigPane : public engine::Component {
 public:
  void Display_Analytics_PrivacyPolicy();
  void OpeniOSPrivacySettings();

  static void Describe(engine::Type<PrivacyConfigPane>& type);
};

}  // namespace game
