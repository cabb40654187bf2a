#pragma once

// Calls a named operation on a target object when a body enters this object's trigger volume,
// by default at the end of that frame, and optionally only the first time.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class SendMessageTrigger : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> targetGameObject;
  std::string findGameObjectByName;
  std::string message;
  bool sendMessageOnlyOnce = false;
  bool delayMessageToEndOfFrame = true;

  void FindTargetGameObject();
  void SendTheMessage();

  static void Describe(engine::Type<SendMessageTrigger>& type);

 protected:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine DelayedSendingMessage();

  bool _messageSentOnce = false;
};

}  // namespace game
