#pragma once

// A trigger volume that knows whether the player's helicopter is inside it.

#include "engine/scene/component.h"

namespace game {

class PlayerIsCloseChecker : public engine::Component {
 public:
  /// The player vehicle's collision layer.
  static constexpr int kPlayerVehicleLayer = 11;

  bool playerIsClose = false;

  static void Describe(engine::Type<PlayerIsCloseChecker>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
