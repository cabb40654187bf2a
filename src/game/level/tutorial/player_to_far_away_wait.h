#pragma once

// A zone around the lead ship of the flight school: while the player's helicopter is inside,
// the lead may sail at full speed; outside it, the lead slows down to let the player catch up.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class WaypointAI;

class PlayerToFarAwayWait : public engine::Component {
 public:
  /// Top speeds of the lead with the player close and away, set every physics step.
  static constexpr float kTopSpeedPlayerClose = 600;
  static constexpr float kTopSpeedPlayerAway = 100;

  engine::Ref<WaypointAI> waypointAI;
  bool _playerIsClose = false;

  static void Describe(engine::Type<PlayerToFarAwayWait>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void PhysicsStep() override;
};

}  // namespace game
