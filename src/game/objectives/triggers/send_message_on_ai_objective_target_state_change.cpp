/*
 * Watches a target's state by polling and, on the first match, calls a named operation on a
 * receiver that is either set directly or found by name. `_messageSentOnce` then ends the polling
 * for good.
 */
#include "game/objectives/triggers/send_message_on_ai_objective_target_state_change.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/enemies/targets/ai_objective_target.h"

namespace game {

void SendMessageOnAIObjectiveTargetStateChange::Describe(
    engine::Type<SendMessageOnAIObjectiveTargetStateChange>& type) {
  using S = SendMessageOnAIObjectiveTargetStateChange;
  type.Field("objectiveToTrack", &S::objectiveToTrack)
      .Field("stateThatTriggersMessage", &S::stateThatTriggersMessage)
      .Field("targetGameObject", &S::targetGameObject)
      .Field("findGameObjectByName", &S::findGameObjectByName)
      .Field("message", &S::message, "operation called on the receiver");
}
REGISTER_COMPONENT(SendMessageOnAIObjectiveTargetStateChange, engine::Component);

void SendMessageOnAIObjectiveTargetStateChange::OnEnable() {
  // An early attempt; a receiver that does not exist yet is looked up again at the moment of
  // sending.
  if (!targetGameObject) targetGameObject = engine::World::Get().Find(findGameObjectByName);
}

void SendMessageOnAIObjectiveTargetStateChange::Update() {
  if (_messageSentOnce || !objectiveToTrack) return;
  if (objectiveToTrack->objectiveTargetState != stateThatTriggersMessage) return;
  if (!targetGameObject) targetGameObject = engine::World::Get().Find(findGameObjectByName);
  if (targetGameObject) targetGameObject->Send(message);
  // Set whether or not a receiver was found, so the lookup by name is not repeated every frame.
  _messageSentOnce = true;
}

}  // namespace game
