#pragma once

// The base of the small actions that scripted level states are built from. A state object with
// an `ExecuteActionsState` carries one or more actions; the runner initialises and resets them,
// sends "Execute" to the state object, and moves its machine on once every action has reported
// ready. "Execute" reaches every action of the object at each dispatch, so an action sees it up
// to as many times as its state has actions; each action says how it treats a repeat.
//
//   NotStarted -> InProgress -> Executed      (ResetComponent returns to NotStarted)

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"

namespace game {

class StateAction : public engine::Component {
 public:
  enum class State { NotStarted = 0, InProgress = 1, Executed = 2 };

  State state = State::NotStarted;
  bool isInitialized = false;                      ///< The runner waits until every action has it.
  State stateChangeRequirement = State::Executed;  ///< The status at which the action is ready.
  bool repeatable = false;  ///< Reset at every entry of its state, even after it has run.

  engine::Event<StateAction&> OnStateChange;
  engine::Event<StateAction&> OnReadyForStateChange;

  bool isReadyForStateChange() const { return state == stateChangeRequirement; }
  bool previouslyExecuted() const { return m_previouslyExecuted; }

  virtual void Initialize() { isInitialized = true; }
  virtual void ResetComponent() { state = State::NotStarted; }
  /// The base only clears the status: an action without its own never becomes ready.
  virtual void Execute() { state = State::NotStarted; }

  static void Describe(engine::Type<StateAction>& type);

 protected:
  void ChangeState(State newState);

 private:
  bool m_previouslyExecuted = false;  // never cleared
};
ENUM_NAMES(StateAction::State, NotStarted, InProgress, Executed);

}  // namespace game
