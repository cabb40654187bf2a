#pragma once

// A target of the flight school's aiming lesson: it becomes lockable once the lead ship heads
// for it, and when the player has held it in the sights for `targetLockTime` seconds it is
// switched off and the lesson's machine takes its next step.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerTargeting;
class TargetingProperties;
class WaypointAI;

class AimTarget : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> aimTarget;  ///< Carries the target's TargetingProperties.
  float targetLockTime = 0;                    ///< Game seconds in the sights.
  engine::Ref<WaypointAI> waypointAI;          ///< The lead.

  static void Describe(engine::Type<AimTarget>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<PlayerTargeting> _playerTargetingSystem;
  engine::Ref<TargetingProperties> _targetingProperties;
  bool _alreadyTargeted = false;  // never cleared
  float _currentTime = 0;
};

}  // namespace game
