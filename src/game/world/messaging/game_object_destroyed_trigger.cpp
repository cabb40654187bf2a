/*
 * Tests in each frame whether its list is empty and, if so, sends a named operation to the target,
 * directly or through an end-of-frame routine. The target comes from the field or from a lookup by
 * name.
 */
#include "game/world/messaging/game_object_destroyed_trigger.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void GameObjectDestroyedTrigger::Describe(engine::Type<GameObjectDestroyedTrigger>& type) {
  type.Field("targetGameObject", &GameObjectDestroyedTrigger::targetGameObject)
      .Field("findGameObjectByName", &GameObjectDestroyedTrigger::findGameObjectByName,
             "object name")
      .Field("listOfGameObjects", &GameObjectDestroyedTrigger::listOfGameObjects)
      .Field("message", &GameObjectDestroyedTrigger::message, "operation name")
      .Field("delayMessageToEndOfFrame", &GameObjectDestroyedTrigger::delayMessageToEndOfFrame);
}
REGISTER_COMPONENT(GameObjectDestroyedTrigger, engine::Component);

void GameObjectDestroyedTrigger::OnEnable() {
  if (!targetGameObject) FindTargetGameObject();
}

void GameObjectDestroyedTrigger::FindTargetGameObject() {
  targetGameObject = engine::World::Get().Find(findGameObjectByName);
  if (!targetGameObject)
    engine::log::Error(
        "The SendMessageTrigger : {} Cant Find it's targetGameObject with the name {}",
        object().name(), findGameObjectByName);
}

void GameObjectDestroyedTrigger::Update() {
  // Only the number of entries counts. A reference to a destroyed object still fills its place and
  // holds the message back until something removes it.
  if (!listOfGameObjects.empty()) return;
  if (delayMessageToEndOfFrame)
    StartRoutine(DelayedSendingMessage());
  else
    SendTheMessage();
}

engine::Routine GameObjectDestroyedTrigger::DelayedSendingMessage() {
  co_await engine::EndOfFrame();
  SendTheMessage();
}

void GameObjectDestroyedTrigger::SendTheMessage() {
  // The target is resolved at the moment of sending, as it may have gone during the wait for the
  // end of the frame. If so, this send is replaced by a lookup that serves the next one.
  if (engine::SceneObject* target = targetGameObject.TryGet())
    target->SendRequired(message);
  else
    FindTargetGameObject();
}

}  // namespace game
