#pragma once

// Shows a widget of the high-score screen only while the game service can be used: signed in,
// and, when asked, with the internet there.

#include "engine/scene/component.h"

namespace game {

class HideWidgetIfNoSocial : public engine::Component {
 public:
  bool hideIfSocialPlatformNotReachable = true;

  static void Describe(engine::Type<HideWidgetIfNoSocial>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  float shownAlpha_ = 1;  // the widget's own alpha, taken when created
};

}  // namespace game
