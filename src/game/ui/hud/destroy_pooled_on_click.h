#pragma once

// Closes the pooled pop-up it belongs to when the player clicks or presses it, or when another
// component tells it to; it is armed again each time the pop-up comes back from the pool.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class GUIElementBaseClass;

class DestroyPooledOnClick : public engine::Component {
 public:
  enum class Target { Self, Parent, ParentsParentParent, TopLevelGUIELement };
  enum class Trigger { OnClick, OnPress, OnPrimaryInputDevice, OnAdHocInputDevice, Any, External };

  Target target = Target::Self;  ///< Named in the log only.
  Trigger trigger = Trigger::OnClick;

  void OnClick();
  void OnPress(bool down);
  /// Closes the pop-up now.
  void ExecuteDestroy();

  static void Describe(engine::Type<DestroyPooledOnClick>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override { destroyTriggered_ = false; }
  void OnDestroy() override { destroyTriggered_ = false; }

 private:
  bool destroyTriggered_ = false;
  engine::Ref<GUIElementBaseClass> guiElement_;
};

ENUM_NAMES(DestroyPooledOnClick::Target, Self, Parent, ParentsParentParent, TopLevelGUIELement);
ENUM_NAMES(DestroyPooledOnClick::Trigger, OnClick, OnPress, OnPrimaryInputDevice,
           OnAdHocInputDevice, Any, External);

}  // namespace game
