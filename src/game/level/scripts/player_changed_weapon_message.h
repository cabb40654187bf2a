#pragma once

// Sends a message once the player has switched away from a weapon: the flight school moves on
// when the player tries the other weapon.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AutoFire;

class PlayerChangedWeaponMessage : public engine::Component {
 public:
  int weaponsNumber = 0;  ///< The weapon slot the player starts with.
  engine::Ref<engine::SceneObject> messageTarget;
  std::string message;  ///< The operation invoked on the target.
  bool messageSent = false;

  static void Describe(engine::Type<PlayerChangedWeaponMessage>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SendWhenTheWeaponChanged();

  engine::Ref<AutoFire> _autoFireComponent;
};

}  // namespace game
