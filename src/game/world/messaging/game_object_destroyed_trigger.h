#pragma once

// Calls a named operation on a target object in every frame in which its list of objects is
// empty (by default at the end of the frame). Unlike `GameObjectDestroyedMessage` it drops no
// entry itself: others empty the list.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class GameObjectDestroyedTrigger : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetGameObject;
  std::string findGameObjectByName;
  std::vector<engine::Ref<engine::SceneObject>> listOfGameObjects;
  std::string message;
  bool delayMessageToEndOfFrame = true;

  void FindTargetGameObject();
  void SendTheMessage();

  static void Describe(engine::Type<GameObjectDestroyedTrigger>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine DelayedSendingMessage();
};

}  // namespace game
