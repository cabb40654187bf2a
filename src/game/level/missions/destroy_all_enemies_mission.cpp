/*
 * Turns the report that all enemies are destroyed into one operation sent to a target object.
 * Enabling adds this listener beside the base mission's own, and disabling removes both. The
 * report passes through an optional delay to SendTheMessage; what then happens to the mission is
 * up to the operation named in the message.
 */
#include "game/level/missions/destroy_all_enemies_mission.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/level/stats/level_stats.h"

namespace game {

void DestroyAllEnemiesMission::Describe(engine::Type<DestroyAllEnemiesMission>& type) {
  type.Field("targetGameObject", &DestroyAllEnemiesMission::targetGameObject,
             "receives the message")
      .Field("findGameObjectByName", &DestroyAllEnemiesMission::findGameObjectByName,
             "the target's name, when none is set")
      .Field("message", &DestroyAllEnemiesMission::message, "the operation invoked on the target")
      .Field("messageDelay", &DestroyAllEnemiesMission::messageDelay, "game seconds");
}
REGISTER_COMPONENT(DestroyAllEnemiesMission, Mission);

void DestroyAllEnemiesMission::OnEnable() {
  // The base handlers keep the mission listening to mission-critical failures, so that the
  // player's death ends this kind of level too.
  Mission::OnEnable();
  // An authored target takes precedence; the search by name runs only when the reference is empty.
  if (!targetGameObject) FindTargetGameObject();
  LevelStats::OnAllEnemiesDestroyed.Add(this, &DestroyAllEnemiesMission::OnAllEnemiesDestroyed);
}

void DestroyAllEnemiesMission::OnDisable() {
  Mission::OnDisable();
  LevelStats::OnAllEnemiesDestroyed.Remove(this, &DestroyAllEnemiesMission::OnAllEnemiesDestroyed);
}

void DestroyAllEnemiesMission::FindTargetGameObject() {
  targetGameObject = engine::World::Get().Find(findGameObjectByName);
  if (!targetGameObject)
    engine::log::Error(
        "The SendMessageTrigger : {} Cant Find it's targetGameObject with the name {}",
        object().name(), findGameObjectByName);
}

void DestroyAllEnemiesMission::OnAllEnemiesDestroyed() {
  // A delay of zero sends the message inside the event call itself, without a routine.
  if (messageDelay != 0)
    StartRoutine(DelayedSendingMessage());
  else
    SendTheMessage();
}

engine::Routine DestroyAllEnemiesMission::DelayedSendingMessage() {
  co_await engine::Seconds(messageDelay);
  SendTheMessage();
}

void DestroyAllEnemiesMission::SendTheMessage() {
  if (!targetGameObject) {
    FindTargetGameObject();
    return;
  }
  targetGameObject->Send(message);
}

}  // namespace game
