#pragma once

// Shows and hides one panel of a screen through the tween controller on its object: forward to
// show, in reverse to hide. A hidden panel stays active, so that its tweens can play.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class UITweenController;

class ScreenObjectGUIPanel : public engine::Component {
 public:
  bool isVisible = false;

  void SetVisibility(bool visibility, bool tween);
  void TweenToVisible() { SetVisibility(true, true); }
  void TweenToHidden() { SetVisibility(false, true); }

  static void Describe(engine::Type<ScreenObjectGUIPanel>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<UITweenController> tweenController_;
};

}  // namespace game
