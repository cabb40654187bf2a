#pragma once

// The game's one reusable state machine. Its states are scene objects: the direct children of one
// node, each carrying the components that make up that state's behaviour. Exactly one state is
// active at a time, so a state's entry and exit are what its components do when they are enabled
// and disabled. The machine is switched by name, by object, by position in an optional sequence,
// a step forward or back in it, or back to the previous state; every change is announced with
// the new state's name, after the old state's exit and the new state's entry.
//
// It drives the game states, the loader's start-up screens, the level states, missions,
// cut-scenes and every trigger that switches a machine on a level event.
//
// | operation (by name) | argument                                            |
// |---------------------|-----------------------------------------------------|
// | ChangeState         | a name, a sequence position, a state object, or none (a sequence step) |
// | ChangeStateOneStepBack, ChangeStateToPrevious, Reset | none                   |

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class GameObjectStateMachine : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> currentState;
  engine::Ref<engine::SceneObject> previousState;
  bool disableStatesAtAwake = true;  ///< At creation, deactivate every state that is active.
  bool executeDefaultStateOnEnable = false;       ///< On enable or Reset, enter `defaultState`.
  engine::Ref<engine::SceneObject> defaultState;  ///< In sequence mode taken from the sequence.
  bool useStateSequence = false;
  /// At the end of a non-looping sequence, deactivate this object instead of reporting the end.
  bool disableWhenStateSequenceFinished = false;
  bool loopStateSequence = false;
  /// The node whose direct children are the states; empty: this object.
  engine::Ref<engine::SceneObject> stateHierarchy;
  std::vector<engine::Ref<engine::SceneObject>> stateSequence;

  /// State name to state object, built once at creation; the first child of a name wins.
  std::map<std::string, engine::Ref<engine::SceneObject>> stateObjects;
  /// Position of the current state in `stateSequence`; -1 when it is not in it.
  int currentStateNumber = 0;
  /// A state asked for before the machine was created; applied at each enable that does not
  /// enter the default state. Never cleared, on purpose: re-enabling re-applies it.
  std::optional<std::string> nameForPreloadedStateChange;
  bool initialized = false;

  /// The new state's name, after every change.
  engine::Event<const std::string&> OnStateChanged;
  /// A non-looping sequence has passed its last state.
  engine::Event<> OnStateSequenceFinished;

  void ChangeState(engine::Ref<engine::SceneObject> newStateGameObject);
  void ChangeState(const std::string& newStateName);
  void ChangeState(int newStateNumber);
  /// In sequence mode, one step on (looping or finishing); otherwise nothing.
  void ChangeState();
  void ChangeStateOneStepBack();
  void ChangeStateToPrevious();
  /// Forgets the current state and the finished flag, then enters the default state when so set.
  void Reset();
  bool HasStateSequenceFinished() const { return stateSequenceFinished_; }

  /// The current state's name, or "" when there is none.
  std::string currentStateName() const;

  static void Describe(engine::Type<GameObjectStateMachine>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  int SequencePosition(const engine::Ref<engine::SceneObject>& state) const;

  bool stateSequenceFinished_ = false;
};

}  // namespace game
