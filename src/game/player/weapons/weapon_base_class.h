#pragma once

// The base of every weapon: a trigger, and the target handed over with the press that pulled
// it. The player's fire controllers hold the trigger down for as long as they want fire; enemy
// turrets give short sticky presses that let go by themselves.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/spawner_base_class.h"

namespace game {

class TargetingProperties;

class WeaponBaseClass : public SpawnerBaseClass {
 public:
  bool debug = false;
  engine::Ref<TargetingProperties> _targetProperties;  ///< Handed to each projectile fired.
  float triggerStickyness = 0.2f;  ///< Seconds a sticky press keeps the trigger down.
  bool _isTriggerPressed = false;
  bool _wasTriggerPressed = false;

  void FireButtonPress(bool isDown, TargetingProperties* targetProperties);
  /// A sticky press: the trigger goes down and comes up by itself after `triggerStickyness`.
  void FireButtonPress(bool isDown);

  static void Describe(engine::Type<WeaponBaseClass>& type);

 private:
  engine::Routine ReleaseStickyTrigger();
};

}  // namespace game
