#pragma once

// A scripted state that runs the actions on its object: when the state is entered it
// initialises and resets them, waits until all are initialised, sends "Execute" to its object
// once per action (in `Sequence` mode waiting for each to be ready in turn, in `Parallel` mode
// one frame apart), and moves its state machine on once every action has reported ready.
//
// A state that has run and is not `repeatable` keeps `Finished` when it is entered again and
// does nothing: the machine does not move on by itself then.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class GameObjectStateMachine;
class StateAction;

class ExecuteActionsState : public engine::Component {
 public:
  enum class State { NotStarted = 0, Initializing = 1, Executing = 2, Finished = 3 };
  enum class ExecutionMode { Parallel = 0, Sequence = 1 };

  State state = State::NotStarted;
  ExecutionMode executionMode = ExecutionMode::Parallel;
  bool repeatable = false;  ///< Runs again at every entry.

  void ResetComponent();
  bool CheckIfAllActionsAreIntialized() const;

  static void Describe(engine::Type<ExecuteActionsState>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Initialize();
  void AnActionIsReadyForStateChange(StateAction& sender);
  engine::Routine ExecuteActionsWhenInitialized();

  std::vector<engine::Ref<StateAction>> m_actions;
  std::vector<engine::Ref<StateAction>> m_remainingActions;
  engine::Ref<GameObjectStateMachine> m_gameObjectStateMachine;
  bool m_previouslyExecuted = false;
};
ENUM_NAMES(ExecuteActionsState::State, NotStarted, Initializing, Executing, Finished);
ENUM_NAMES(ExecuteActionsState::ExecutionMode, Parallel, Sequence);

}  // namespace game
