#pragma once

// Shows or hides one HUD control element at once, for scripts that call it by name.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;
class QLGUIElement;

class HudControllerDisplay : public engine::Component {
 public:
  float tweenDuration = 1;
  engine::Ref<PlayerVehicle> _playerVehicle;
  engine::Ref<QLGUIElement> _guiElement;

  void Show();
  void Hide();

  static void Describe(engine::Type<HudControllerDisplay>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
