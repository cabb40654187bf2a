#pragma once

// Closes a pooled help pop-up when the player gives a chosen input, once it has been up for a
// moment, so that the press that brought it up does not close it at once.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class GUIElementBaseClass;

class DestroyedPooledOnRecievingInput : public engine::Component {
 public:
  enum class InputToCheck {
    aimInputDevice,
    adhocInputDevice,
    velocityInputDevice,  ///< Nothing is read for it: such a pop-up is not closed by input.
    pauseInput,
    generalSubmit,
  };

  InputToCheck inputToCheck = InputToCheck::generalSubmit;
  float axisThreshold = 0.5f;
  float minimumLifeSpan = 1;  ///< Game seconds before input closes it.

  bool isDestructible() const { return isDestructible_; }
  void ExecuteDestroy();

  static void Describe(engine::Type<DestroyedPooledOnRecievingInput>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool isRecievingInput_ = false;
  bool destroyTriggered_ = false;
  bool isDestructible_ = false;
  double timeAtStart_ = 0;
  engine::Ref<GUIElementBaseClass> guiElement_;
};

ENUM_NAMES(DestroyedPooledOnRecievingInput::InputToCheck, aimInputDevice, adhocInputDevice,
           velocityInputDevice, pauseInput, generalSubmit);

}  // namespace game
