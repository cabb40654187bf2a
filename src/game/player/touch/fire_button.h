#pragma once

// The HUD's on-screen fire button: it holds the trigger of one weapon slot of the current
// helicopter down while pressed.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;

class FireButton : public engine::Component {
 public:
  int weaponNumber = 0;  ///< The weapon slot it fires.
  engine::Ref<PlayerVehicle> _playerVehicle;

  void HookUpCurrentVehicle();
  void OnPress(bool isDown);
  void OnClick();

  static void Describe(engine::Type<FireButton>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameSystemsAreReady();
};

}  // namespace game
