#pragma once

// Sends a message by name to a scene object the first time a player objective reaches a chosen
// state, and never again.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/level/triggers/objective_state.h"

namespace game {

class PlayerObjective;

class SendMessageOnPlayerObjectiveStateChange : public engine::Component {
 public:
  engine::Ref<PlayerObjective> objectiveToTrack;
  ObjectiveState stateThatTriggersMessage = ObjectiveState::NotStarted;
  engine::Ref<engine::SceneObject> targetGameObject;
  std::string findGameObjectByName;  ///< Where the receiver is found when it is not set.
  std::string message;               ///< The operation called on the receiver.
  bool _messageSentOnce = false;

  static void Describe(engine::Type<SendMessageOnPlayerObjectiveStateChange>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FindReceiver();
};

}  // namespace game
