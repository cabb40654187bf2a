#pragma once

// A button that moves the game manager's state machine to a given state, named by reference or,
// failing that, by the state object's name.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameObjectStateMachine;

class SwitchGameState : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> newStateGameObject;
  std::string newStateName;  ///< Looked up when `newStateGameObject` is not set.
  /// The machine to switch; none: the game manager's.
  engine::Ref<GameObjectStateMachine> stateMachine;

  void OnClick();

  static void Describe(engine::Type<SwitchGameState>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
