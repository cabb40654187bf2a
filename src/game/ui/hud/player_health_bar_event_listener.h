#pragma once

// A bar of the helicopter's health, moved by every hit it takes.

#include "engine/scene/component.h"

namespace game {

class PlayerHealthBarEventListener : public engine::Component {
 public:
  void OnPlayerVehicleHit(float currentHealthPoints, float maximumHealthPoints);

  static void Describe(engine::Type<PlayerHealthBarEventListener>& type);

 protected:
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace game
