/*
 * Collects the StateActions of the object once at creation, then at each enabling decides whether
 * to reset them and start the routine that runs them. Two lists carry the work: m_actions keeps
 * the full set, m_remainingActions those still to report. The routine only sends "Execute"; the
 * end of the run comes from the other side, when the actions' ready events empty
 * m_remainingActions and the last one moves the parent state machine on. `state` links the steps,
 * since OnEnable starts the routine only from NotStarted.
 */
#include "game/level/scripting/execute_actions_state.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/actions/state_action.h"

namespace game {

void ExecuteActionsState::Describe(engine::Type<ExecuteActionsState>& type) {
  type.Field("executionMode", &ExecuteActionsState::executionMode,
             "Parallel: one frame apart; Sequence: each waits for the one before")
      .Field("repeatable", &ExecuteActionsState::repeatable, "runs again at every entry");
}
REGISTER_COMPONENT(ExecuteActionsState, engine::Component);

void ExecuteActionsState::OnCreate() { Initialize(); }

void ExecuteActionsState::Initialize() {
  m_gameObjectStateMachine = GetComponentInParent<GameObjectStateMachine>();
  // Disabled actions are kept in m_actions too, but only those enabled at this moment are
  // subscribed to.
  for (StateAction* action : object().GetComponents<StateAction>()) {
    m_actions.emplace_back(action);
    if (action->enabled())
      action->OnReadyForStateChange.Add(this, &ExecuteActionsState::AnActionIsReadyForStateChange);
  }
}

void ExecuteActionsState::OnEnable() {
  engine::log::Info("Execute Actions State OnEnable: {}", object().name());
  // The reset has to come before the check of `state`, because it is what puts `state` back to
  // NotStarted. A finished state that is not repeatable skips it, stays Finished and starts no
  // routine.
  if (repeatable || !m_previouslyExecuted) ResetComponent();
  if (state == State::NotStarted) StartRoutine(ExecuteActionsWhenInitialized());
}

void ExecuteActionsState::ResetComponent() {
  state = State::NotStarted;
  if (m_actions.empty()) {
    engine::log::Info("Execute actions state, Can't reset, no actions on {}", object().name());
    return;
  }
  for (const engine::Ref<StateAction>& ref : m_actions) {
    StateAction* action = ref.TryGet();
    if (!action) continue;
    // Actions still listed from an earlier run that was cut short are not added again, so one
    // report is enough to take an action off the list.
    if (action->enabled() && std::find(m_remainingActions.begin(), m_remainingActions.end(), ref) ==
                                 m_remainingActions.end())
      m_remainingActions.push_back(ref);
    if (!action->isInitialized) action->Initialize();
    // An action that has run and is not repeatable keeps its own state even when this component is
    // reset.
    if (action->repeatable || !action->previouslyExecuted()) action->ResetComponent();
  }
}

bool ExecuteActionsState::CheckIfAllActionsAreIntialized() const {
  // An empty reference counts as initialised, so an action that has gone away cannot hold up the
  // wait. An empty list passes at once.
  return std::all_of(
      m_remainingActions.begin(), m_remainingActions.end(),
      [](const engine::Ref<StateAction>& action) { return !action || action->isInitialized; });
}

engine::Routine ExecuteActionsState::ExecuteActionsWhenInitialized() {
  state = State::Initializing;
  co_await engine::Until([this] { return CheckIfAllActionsAreIntialized(); });
  state = State::Executing;
  for (std::size_t i = 0; i < m_remainingActions.size() && i < m_actions.size(); ++i) {
    engine::Ref<StateAction> action = m_actions[i];
    if (!action) continue;
    // By name: every action of the object receives it, which is how actions are run.
    action->object().Send("Execute");
    if (executionMode == ExecutionMode::Sequence) {
      // The wait holds its own copy of the reference and also ends when that becomes empty, so a
      // vanished action does not stall the sequence.
      co_await engine::Until([action] { return !action || action->isReadyForStateChange(); });
      co_await engine::NextFrame();
    } else {
      co_await engine::NextFrame();
    }
  }
}

void ExecuteActionsState::AnActionIsReadyForStateChange(StateAction& sender) {
  // Set by the first report, not at Finished, so from then on a state that is not repeatable is no
  // longer reset on entry.
  m_previouslyExecuted = true;
  auto found =
      std::find_if(m_remainingActions.begin(), m_remainingActions.end(),
                   [&](const engine::Ref<StateAction>& a) { return a.TryGet() == &sender; });
  // With three actions listed, the first two reports leave two and then one entry and return
  // below; the third empties the list and finishes the state. A sender that is not listed removes
  // nothing.
  if (found != m_remainingActions.end()) m_remainingActions.erase(found);
  if (!m_remainingActions.empty()) return;
  // Finished is set before the machine is called, so anything that ChangeState sets off already
  // sees the final value.
  state = State::Finished;
  if (m_gameObjectStateMachine) m_gameObjectStateMachine->ChangeState();
}

}  // namespace game
