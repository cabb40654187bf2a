#pragma once

// Watches a list of objects and, once none of them exists any more, calls a named operation on
// a target object in every frame from then on (by default at the end of the frame). Destroyed
// entries are dropped from the list as they are found.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class GameObjectDestroyedMessage : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetGameObject;
  std::string findGameObjectByName;
  std::vector<engine::Ref<engine::SceneObject>> listOfGameObjects;
  std::string message;
  bool delayMessageToEndOfFrame = true;

  void FindTargetGameObject();
  void SendTheMessage();

  static void Describe(engine::Type<GameObjectDestroyedMessage>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine DelayedSendingMessage();

  std::vector<engine::Ref<engine::SceneObject>> destroyedObjects;
};

}  // namespace game
