#pragma once

// Lets a game pad press the on-screen speed boost: while "Fire2" is held the boost button on the
// same object is pressed, and it is let go in each frame the button is not held after a first use.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UIButton;
}

namespace game {

class SpeedBoostButton;

class GamePadBootStrapSpeedBoostButton : public engine::Component {
 public:
  bool hasBeenUsed = false;

  static void Describe(engine::Type<GamePadBootStrapSpeedBoostButton>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<SpeedBoostButton> _speedBoostButton;
  engine::Ref<engine::UIButton> _button;
};

}  // namespace game
