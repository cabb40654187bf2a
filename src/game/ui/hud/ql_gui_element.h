#pragma once

// The base of the HUD's on-screen controls and buttons: shown and hidden through one alpha
// target, gradually when asked, with touch colliders that answer only while fully visible. Its
// anchor and parent name tell the input devices where on the HUD the element belongs.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UiCollider;
class Widget;
}  // namespace engine

namespace game {

class QLGUIElement : public engine::Component {
 public:
  enum class GUIAnchor { None, PrimaryInputDevicePos, AdhocInputDevicePos, Center };

  bool isVisible = false;
  GUIAnchor anchor = GUIAnchor::None;
  std::string parentName;  ///< Child of the HUD's controls panel to go under; empty: the panel.

  void SetVisibility(bool visibility, bool tween, float hiddenAlpha);
  void UpdateCollider();
  float targetAlpha() const { return targetAlpha_; }

  static void Describe(engine::Type<QLGUIElement>& type);

 protected:
  engine::Routine TweenTransition(float tweenDuration);

 private:
  engine::Ref<engine::Widget> widget_;
  float targetAlpha_ = 1;
  std::vector<engine::Ref<engine::UiCollider>> colliders_;
};

ENUM_NAMES(QLGUIElement::GUIAnchor, None, PrimaryInputDevicePos, AdhocInputDevicePos, Center);

}  // namespace game
