#pragma once

// Sends a named message to a scene object once the player has held the weapon's lock on this
// object for `targetLockTime` seconds; tutorials use it to move on when the player has aimed.
//
// | operation (by name) | effect |
// |---------------------|--------|
// | (none)              |        |

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerTargeting;
class TargetingProperties;

class TargetLockSendMessage : public engine::Component {
 public:
  float targetLockTime = 1;  ///< Seconds of lock before the message goes.
  std::string message;       ///< Operation name sent to `messageTarget`.
  engine::Ref<engine::SceneObject> messageTarget;
  bool disableAfterTargeting = true;  ///< Switch this object off when the message goes.
  engine::Ref<PlayerTargeting> _playerTargetingSystem;
  engine::Ref<TargetingProperties> _targetingProperties;
  bool _alreadyTargeted = false;
  float _currentTime = 0;  ///< Seconds of the current lock.

  static void Describe(engine::Type<TargetLockSendMessage>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
