#pragma once

// The speed gauge of the escorted ship: how far its throttle is open.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class SimplePropulsion;
class WaypointAI;

class WaypointAIVelocityGUI : public engine::Component {
 public:
  float lowSpeedBaseValue = 0.3f;  ///< The gauge before the ship is known.

  static void Describe(engine::Type<WaypointAIVelocityGUI>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<WaypointAI> waypointAI_;
  engine::Ref<SimplePropulsion> propulsion_;
};

}  // namespace game
