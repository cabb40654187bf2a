/*
 * Times the player's lock on this object and sends one message when it has lasted long enough.
 * OnEnable() finds the targeting and the object's own properties, and Update() adds frame time
 * while locked and starts from zero when the lock is lost.
 */
#include "game/objectives/kinds/target_lock_send_message.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/objectives/kinds/target_lock.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"

namespace game {

void TargetLockSendMessage::Describe(engine::Type<TargetLockSendMessage>& type) {
  type.Field("targetLockTime", &TargetLockSendMessage::targetLockTime, "seconds")
      .Field("message", &TargetLockSendMessage::message, "operation name")
      .Field("messageTarget", &TargetLockSendMessage::messageTarget)
      .Field("disableAfterTargeting", &TargetLockSendMessage::disableAfterTargeting);
}
REGISTER_COMPONENT(TargetLockSendMessage, engine::Component);

void TargetLockSendMessage::OnEnable() {
  _playerTargetingSystem = CurrentPlayerTargeting();
  _targetingProperties = object().GetComponent<TargetingProperties>();
}

void TargetLockSendMessage::Update() {
  const TargetingProperties* own = _targetingProperties.TryGet();
  if (!own || !own->targetIsActive) return;
  // The player's vehicle may not exist yet when this object is enabled, so the lookup is repeated
  // until it succeeds.
  if (!_playerTargetingSystem) _playerTargetingSystem = CurrentPlayerTargeting();
  const bool locked = IsLockedOn(_playerTargetingSystem.TryGet(), own);
  _currentTime = locked ? _currentTime + engine::Time::frameTime() : 0.0f;
  // The time must pass the limit, not just reach it.
  if (!locked || _alreadyTargeted || _currentTime <= targetLockTime) return;
  // Set before the object is switched off and the message goes, and not reset on enabling, so the
  // message is sent once.
  _alreadyTargeted = true;
  if (disableAfterTargeting) object().SetActive(false);
  messageTarget->Send(message);
}

}  // namespace game
