#pragma once

// A trigger volume on the lead's route in the aiming lesson: when the lead ship arrives in it
// and stops, an aim target becomes lockable.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class TargetingProperties;
class WaypointAI;

class AimTargetEnabler : public engine::Component {
 public:
  engine::Ref<WaypointAI> enablingWaypointAI;
  engine::Ref<TargetingProperties> _targetProperties;  ///< Authored in the scene.

  static void Describe(engine::Type<AimTargetEnabler>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
