/*
 * Prunes dead references from a watch list each frame and, while the list is empty, sends a named
 * operation to the target, directly or through an end-of-frame routine. The target is looked up by
 * name on enabling if none is set, and again whenever a send finds it gone.
 */
#include "game/world/messaging/game_object_destroyed_message.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void GameObjectDestroyedMessage::Describe(engine::Type<GameObjectDestroyedMessage>& type) {
  type.Field("targetGameObject", &GameObjectDestroyedMessage::targetGameObject)
      .Field("findGameObjectByName", &GameObjectDestroyedMessage::findGameObjectByName,
             "object name")
      .Field("listOfGameObjects", &GameObjectDestroyedMessage::listOfGameObjects)
      .Field("message", &GameObjectDestroyedMessage::message, "operation name")
      .Field("delayMessageToEndOfFrame", &GameObjectDestroyedMessage::delayMessageToEndOfFrame);
}
REGISTER_COMPONENT(GameObjectDestroyedMessage, engine::Component);

void GameObjectDestroyedMessage::OnEnable() {
  if (!targetGameObject) FindTargetGameObject();
}

void GameObjectDestroyedMessage::FindTargetGameObject() {
  targetGameObject = engine::World::Get().Find(findGameObjectByName);
  if (!targetGameObject)
    engine::log::Error(
        "The SendMessageTrigger : {} Cant Find it's targetGameObject with the name {}",
        object().name(), findGameObjectByName);
}

void GameObjectDestroyedMessage::Update() {
  // Dead entries are gathered first and erased in a second loop, since erasing from the vector
  // while iterating over it would invalidate the iteration. A list of one live and two dead
  // references gathers two and keeps one.
  for (const auto& watched : listOfGameObjects)
    if (!watched) destroyedObjects.push_back(watched);
  for (const auto& gone : destroyedObjects) {
    auto at = std::find(listOfGameObjects.begin(), listOfGameObjects.end(), gone);
    if (at != listOfGameObjects.end()) listOfGameObjects.erase(at);
  }
  destroyedObjects.clear();
  // A list that was empty from the start passes here too, so the first Update already sends.
  if (!listOfGameObjects.empty()) return;
  if (delayMessageToEndOfFrame)
    StartRoutine(DelayedSendingMessage());
  else
    SendTheMessage();
}

engine::Routine GameObjectDestroyedMessage::DelayedSendingMessage() {
  co_await engine::EndOfFrame();
  SendTheMessage();
}

void GameObjectDestroyedMessage::SendTheMessage() {
  if (engine::SceneObject* target = targetGameObject.TryGet())
    target->SendRequired(message);
  else
    FindTargetGameObject();
}

}  // namespace game
