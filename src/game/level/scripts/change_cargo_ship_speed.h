#pragma once

// Speeds a cargo ship up (or slows it) when enabled: a throttle of 0.66 is the ship's normal
// pace, and `speedIncreaseInPercent` moves it towards full speed, 100 % reaching it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class WaypointAI;

class ChangeCargoShipSpeed : public engine::Component {
 public:
  static constexpr float kNormalThrottle = 0.66f;

  engine::Ref<engine::SceneObject> targetCargoShip;
  float speedIncreaseInPercent = 0;  ///< Of the way from normal to full speed; not clamped.
  engine::Ref<WaypointAI> _waypointAI;

  static void Describe(engine::Type<ChangeCargoShipSpeed>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
