/*
 * Runs the same kind of state switching for an owner that calls Initialize first and Start after
 * it. Names, positions, steps and the way back all lead to the ChangeState overload that takes an
 * object, which does the switch and raises OnStateChanged.
 */
#include "game/core/state_machine/game_object_state_machine_non_component.h"

#include <algorithm>

namespace game {

using engine::Ref;
using engine::SceneObject;

void GameObjectStateMachineNonComponent::Initialize() {
  // The flag is set even when there is no hierarchy, so a node assigned after the first call is
  // not read.
  if (!initialized) {
    if (SceneObject* hierarchy = stateHierarchy.TryGet()) {
      for (SceneObject* state : hierarchy->children()) {
        // For a repeated name emplace keeps the first child, yet the later one is still
        // deactivated.
        stateObjects.emplace(state->name(), Ref<SceneObject>(state));
        if (disableStatesAtAwake) state->SetActive(false);
      }
    }
  }
  initialized = true;
}

void GameObjectStateMachineNonComponent::Start() {
  if (useStateSequence && currentStateNumber >= 0 &&
      currentStateNumber < static_cast<int>(stateSequence.size()))
    defaultState = stateSequence[static_cast<std::size_t>(currentStateNumber)];
  if (executeDefaultStateOnEnable) ChangeState(defaultState);
}

int GameObjectStateMachineNonComponent::SequencePosition(const Ref<SceneObject>& state) const {
  auto found = std::find(stateSequence.begin(), stateSequence.end(), state);
  return found == stateSequence.end() ? -1 : static_cast<int>(found - stateSequence.begin());
}

// By value: a caller may pass `previousState`, which the change overwrites.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameObjectStateMachineNonComponent::ChangeState(Ref<SceneObject> newStateGameObject) {
  SceneObject* state = newStateGameObject.TryGet();
  // Returns before anything is touched, so position, previousState and event stay as they were.
  if (!state || state == currentState.TryGet()) return;
  if (useStateSequence) currentStateNumber = SequencePosition(newStateGameObject);
  if (SceneObject* old = currentState.TryGet()) {
    // The old state is recorded as previous even when it is left active.
    previousState = currentState;
    if (!doNotDisableStateAtChange) old->SetActive(false);
  }
  currentState = newStateGameObject;
  state->SetActive(true);
  OnStateChanged.Raise(state->name());
}

void GameObjectStateMachineNonComponent::ChangeState(const std::string& newStateName) {
  auto found = stateObjects.find(newStateName);
  if (found != stateObjects.end()) ChangeState(found->second);
}

void GameObjectStateMachineNonComponent::ChangeState(int newStateNumber) {
  ChangeState(stateSequence.at(static_cast<std::size_t>(newStateNumber)));
}

void GameObjectStateMachineNonComponent::ChangeState() {
  const int count = static_cast<int>(stateSequence.size());
  // Outside sequence mode the stored number is the position, so a fresh machine at 0 steps to
  // entry 1. In sequence mode a current state that is not in the list gives -1 and leads to entry
  // 0.
  const int position = useStateSequence ? SequencePosition(currentState) : currentStateNumber;
  int next = 0;
  if (position < count - 1) {
    next = position + 1;
  } else if (loopStateSequence) {
    next = 0;
  } else {
    return;
  }
  // Outside sequence mode the object overload does not touch the number, so this line is what
  // moves the position on.
  currentStateNumber = next;
  ChangeState(stateSequence.at(static_cast<std::size_t>(next)));
}

void GameObjectStateMachineNonComponent::ChangeStateOneStepBack() {
  ChangeState(currentStateNumber > 0 ? currentStateNumber - 1 : 0);
}

void GameObjectStateMachineNonComponent::ChangeStateToPrevious() { ChangeState(previousState); }

// Leaves currentState set, unlike the component's Reset, so a default state that is already
// current is not entered again.
void GameObjectStateMachineNonComponent::Reset() {
  currentStateNumber = 0;
  if (useStateSequence && !stateSequence.empty()) defaultState = stateSequence.front();
  if (executeDefaultStateOnEnable) ChangeState(defaultState);
}

}  // namespace game
