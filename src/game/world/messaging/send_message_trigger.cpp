/*
 * Sends a named operation to one target when a collider enters the trigger volume, directly or
 * from a routine at the end of the frame. The target is found by name on enabling if it was not
 * assigned, and looked up again when a send finds it missing.
 */
#include "game/world/messaging/send_message_trigger.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void SendMessageTrigger::Describe(engine::Type<SendMessageTrigger>& type) {
  type.Field("targetGameObject", &SendMessageTrigger::targetGameObject)
      .Field("findGameObjectByName", &SendMessageTrigger::findGameObjectByName, "object name")
      .Field("message", &SendMessageTrigger::message, "operation name")
      .Field("sendMessageOnlyOnce", &SendMessageTrigger::sendMessageOnlyOnce)
      .Field("delayMessageToEndOfFrame", &SendMessageTrigger::delayMessageToEndOfFrame);
}
REGISTER_COMPONENT(SendMessageTrigger, engine::Component);

void SendMessageTrigger::OnEnable() {
  if (!targetGameObject) FindTargetGameObject();
}

void SendMessageTrigger::FindTargetGameObject() {
  targetGameObject = engine::World::Get().Find(findGameObjectByName);
  if (!targetGameObject)
    engine::log::Error(
        "The SendMessageTrigger on: {} Cant Find it's targetGameObject with the name {}",
        object().name(), findGameObjectByName);
}

// The collider is not examined, so whatever enters counts.
void SendMessageTrigger::OnTriggerEnter(engine::Collider&) {
  if (sendMessageOnlyOnce && _messageSentOnce) return;
  if (delayMessageToEndOfFrame)
    StartRoutine(DelayedSendingMessage());
  else
    SendTheMessage();
}

engine::Routine SendMessageTrigger::DelayedSendingMessage() {
  co_await engine::EndOfFrame();
  SendTheMessage();
}

// Public, so it can be called without a trigger entry; it does not consult sendMessageOnlyOnce
// itself, as that test belongs to OnTriggerEnter.
void SendMessageTrigger::SendTheMessage() {
  _messageSentOnce = true;
  // With the target gone nothing is sent this time; the lookup prepares for a later call.
  if (engine::SceneObject* target = targetGameObject.TryGet())
    target->SendRequired(message);
  else
    FindTargetGameObject();
}

}  // namespace game
