#pragma once

// Fires one of the helicopter's weapons from a key while a developer holds it, for trying
// weapons without a control scheme.

#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;

class KeyboardFireButtonsEditorOnly : public engine::Component {
 public:
  int weaponNumber = 0;
  engine::KeyCode mapToKey = engine::KeyCode::Space;
  engine::Ref<PlayerVehicle> _playerVehicle;

  static void Describe(engine::Type<KeyboardFireButtonsEditorOnly>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TakeVehicle();
};

}  // namespace game
