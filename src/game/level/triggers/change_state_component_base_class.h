#pragma once

// The base of the triggers that switch a level script's state machine when a level event
// happens. A trigger on a state object is live only while that state is current, since leaving
// a state deactivates its object; several triggers rely on that instead of a fired-once flag.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

class GameObjectStateMachine;

class ChangeStateComponentBaseClass : public engine::Component {
 public:
  engine::Ref<GameObjectStateMachine> targetStateMachine;  ///< Some triggers find one if empty.
  std::string newStateName;                                ///< Empty: no name.
  engine::Ref<engine::SceneObject> newStateGameObject;     ///< Used by the timer only.

  static void Describe(engine::Type<ChangeStateComponentBaseClass>& type);

 protected:
  /// When no machine is authored: the one on the direct parent, else an error.
  void FindMachineOnParent();
  /// A name changes by name; no name makes a step of the sequence.
  void ChangeByNameOrStep();
  void LogMissingMachine() const;
};

}  // namespace game
