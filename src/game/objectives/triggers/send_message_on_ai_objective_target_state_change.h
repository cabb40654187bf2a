#pragma once

// Sends a message by name to a scene object the first time an enemies' objective target (a ship
// they board, cargo they lift) reaches a chosen state, and never again.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/level/triggers/objective_state.h"

namespace game {

class AIObjectiveTarget;

class SendMessageOnAIObjectiveTargetStateChange : public engine::Component {
 public:
  engine::Ref<AIObjectiveTarget> objectiveToTrack;
  ObjectiveState stateThatTriggersMessage = ObjectiveState::NotStarted;
  engine::Ref<engine::SceneObject> targetGameObject;
  std::string findGameObjectByName;  ///< Where the receiver is found when it is not set.
  std::string message;               ///< The operation called on the receiver.
  bool _messageSentOnce = false;

  static void Describe(engine::Type<SendMessageOnAIObjectiveTargetStateChange>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
