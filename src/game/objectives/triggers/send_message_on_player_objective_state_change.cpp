/*
 * Watches a player objective's state by polling and, on the first match, calls a named operation
 * on a receiver that is set directly or found by name. A lookup that finds nothing is logged, and
 * `_messageSentOnce` ends the polling after the first match.
 */
#include "game/objectives/triggers/send_message_on_player_objective_state_change.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void SendMessageOnPlayerObjectiveStateChange::Describe(
    engine::Type<SendMessageOnPlayerObjectiveStateChange>& type) {
  using S = SendMessageOnPlayerObjectiveStateChange;
  type.Field("objectiveToTrack", &S::objectiveToTrack)
      .Field("stateThatTriggersMessage", &S::stateThatTriggersMessage)
      .Field("targetGameObject", &S::targetGameObject)
      .Field("findGameObjectByName", &S::findGameObjectByName)
      .Field("message", &S::message, "operation called on the receiver");
}
REGISTER_COMPONENT(SendMessageOnPlayerObjectiveStateChange, engine::Component);

void SendMessageOnPlayerObjectiveStateChange::FindReceiver() {
  targetGameObject = engine::World::Get().Find(findGameObjectByName);
  if (!targetGameObject) {
    engine::log::Error(
        "The SendMessageTrigger on: {} Cant Find it's targetGameObject with the name {}", name(),
        findGameObjectByName);
  }
}

// A failed lookup here is not final, since Update tries once more when the state is reached.
void SendMessageOnPlayerObjectiveStateChange::OnEnable() {
  if (!targetGameObject) FindReceiver();
}

void SendMessageOnPlayerObjectiveStateChange::Update() {
  if (_messageSentOnce || !objectiveToTrack) return;
  if (objectiveToTrack->state != stateThatTriggersMessage) return;
  if (!targetGameObject) FindReceiver();
  if (targetGameObject) targetGameObject->Send(message);
  // Set even without a receiver; otherwise each further frame in this state would search and log
  // the error again.
  _messageSentOnce = true;
}

}  // namespace game
