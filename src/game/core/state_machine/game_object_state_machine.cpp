/*
 * Switches between child objects by deactivating one and activating another. Creation fills the
 * name table, enabling enters the default or a remembered state, and the other ways to switch end
 * in the ChangeState overload that takes an object. That overload alone updates currentState and
 * previousState on a change and raises OnStateChanged. Requests made before creation are kept by
 * name, since the table does not exist yet.
 */
#include "game/core/state_machine/game_object_state_machine.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

void GameObjectStateMachine::Describe(engine::Type<GameObjectStateMachine>& type) {
  type.Field("disableStatesAtAwake", &GameObjectStateMachine::disableStatesAtAwake,
             "deactivate active states when the machine is created")
      .Field("executeDefaultStateOnEnable", &GameObjectStateMachine::executeDefaultStateOnEnable,
             "enter the default state on enable and reset")
      .Field("defaultState", &GameObjectStateMachine::defaultState)
      .Field("useStateSequence", &GameObjectStateMachine::useStateSequence)
      .Field("disableWhenStateSequenceFinished",
             &GameObjectStateMachine::disableWhenStateSequenceFinished,
             "deactivate this object at the end of a non-looping sequence")
      .Field("loopStateSequence", &GameObjectStateMachine::loopStateSequence)
      .Field("stateHierarchy", &GameObjectStateMachine::stateHierarchy,
             "the node whose children are the states; none: this object")
      .Field("stateSequence", &GameObjectStateMachine::stateSequence)
      .Operation("ChangeState", "string",
                 [](GameObjectStateMachine& machine, const engine::Value& argument) {
                   // The type of the stored value picks the overload: nothing steps the sequence,
                   // a string is a name, an object reference is the state itself, and what remains
                   // is read as a sequence position.
                   const auto& stored = argument.storage();
                   if (argument.none()) {
                     machine.ChangeState();
                   } else if (const auto* name = std::get_if<std::string>(&stored)) {
                     machine.ChangeState(*name);
                   } else if (const auto* object = std::get_if<Ref<SceneObject>>(&stored)) {
                     machine.ChangeState(*object);
                   } else {
                     machine.ChangeState(argument.As<int>());
                   }
                 })
      .Operation("ChangeStateOneStepBack", &GameObjectStateMachine::ChangeStateOneStepBack)
      .Operation("ChangeStateToPrevious", &GameObjectStateMachine::ChangeStateToPrevious)
      .Operation("Reset", &GameObjectStateMachine::Reset);
}
REGISTER_COMPONENT(GameObjectStateMachine, engine::Component);

void GameObjectStateMachine::OnCreate() {
  if (!stateHierarchy) stateHierarchy = Ref<SceneObject>(object());
  for (SceneObject* state : stateHierarchy->children()) {
    // A later child with a name already taken is skipped whole: it is neither registered nor
    // deactivated.
    if (stateObjects.contains(state->name())) continue;
    stateObjects.emplace(state->name(), Ref<SceneObject>(state));
    if (disableStatesAtAwake && state->activeSelf()) state->SetActive(false);
  }
  initialized = true;
}

void GameObjectStateMachine::OnEnable() {
  // Re-enabling resumes the sequence where it stood: with currentStateNumber 2 and four entries,
  // the third becomes the default. The lower bound matters because the number is -1 while the
  // current state is outside the sequence.
  if (useStateSequence && currentStateNumber >= 0 &&
      currentStateNumber < static_cast<int>(stateSequence.size())) {
    defaultState = stateSequence[currentStateNumber];
  }
  if (executeDefaultStateOnEnable) {
    ChangeState(defaultState);
    return;
  }
  if (nameForPreloadedStateChange) ChangeState(*nameForPreloadedStateChange);
}

// By value: a caller may pass `previousState`, which the change overwrites.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameObjectStateMachine::ChangeState(Ref<SceneObject> newStateGameObject) {
  // Only the name survives until creation, so the state must be in the name table by then to be
  // found. An empty reference leaves an earlier request in place.
  if (!initialized) {
    if (SceneObject* state = newStateGameObject.TryGet())
      nameForPreloadedStateChange = state->name();
    return;
  }
  // Both dead or empty counts as the same state too.
  if (newStateGameObject.TryGet() == currentState.TryGet()) return;
  // The old state goes inactive before the new one becomes active, so its disable handlers finish
  // before the new state's enable handlers start.
  if (SceneObject* old = currentState.TryGet()) {
    previousState = currentState;
    old->SetActive(false);
  }
  if (SceneObject* state = newStateGameObject.TryGet()) {
    // Position and currentState are set before activation, so components enabled by it already see
    // the new state as current.
    if (useStateSequence) currentStateNumber = SequencePosition(newStateGameObject);
    currentState = newStateGameObject;
    state->SetActive(true);
  } else {
    engine::log::Warning(
        "The GameObject State Machine attached to {} ChangeState: newStateGameObject is null",
        object().name());
  }
  // Reads currentState again, because activating the state may itself have switched the machine
  // further.
  if (SceneObject* state = currentState.TryGet()) OnStateChanged.Raise(state->name());
}

void GameObjectStateMachine::ChangeState(const std::string& newStateName) {
  if (!initialized) {
    nameForPreloadedStateChange = newStateName;
    return;
  }
  auto found = stateObjects.find(newStateName);
  // An unknown name is ignored without a warning.
  if (found == stateObjects.end()) return;
  ChangeState(found->second);
}

void GameObjectStateMachine::ChangeState(int newStateNumber) {
  // A position outside the sequence throws std::out_of_range; a negative one becomes a huge index
  // in the cast and throws as well.
  ChangeState(stateSequence.at(static_cast<std::size_t>(newStateNumber)));
}

void GameObjectStateMachine::ChangeState() {
  if (!useStateSequence) return;
  // The position is looked up afresh from the current state. With three entries, a state at 1
  // leads to 2, and a state at 2 wraps to 0 or ends the sequence. No current state, or one outside
  // the sequence, gives -1 and so leads to 0.
  const int position = currentState ? SequencePosition(currentState) : -1;
  currentStateNumber = position;
  const int count = static_cast<int>(stateSequence.size());
  int next = 0;
  if (position < count - 1) {
    next = position + 1;
  } else if (loopStateSequence) {
    next = 0;
  } else {
    // On this path neither the finished flag nor the event is set off; the object just goes
    // inactive.
    if (disableWhenStateSequenceFinished) {
      object().SetActive(false);
      return;
    }
    // Set before the event, so a handler that asks HasStateSequenceFinished gets true. The last
    // state stays active.
    stateSequenceFinished_ = true;
    OnStateSequenceFinished.Raise();
    return;
  }
  currentStateNumber = next;
  ChangeState(stateSequence.at(static_cast<std::size_t>(next)));
}

void GameObjectStateMachine::ChangeStateOneStepBack() {
  // Stops at the first entry instead of wrapping: 2 gives 1, while 0 and -1 both give 0.
  ChangeState(currentStateNumber > 0 ? currentStateNumber - 1 : 0);
}

// The change stores the state it leaves as previousState, so calling this twice goes from B to A
// and back to B.
void GameObjectStateMachine::ChangeStateToPrevious() { ChangeState(previousState); }

void GameObjectStateMachine::Reset() {
  stateSequenceFinished_ = false;
  currentStateNumber = 0;
  if (useStateSequence && !stateSequence.empty()) defaultState = stateSequence.front();
  if (SceneObject* state = currentState.TryGet()) state->SetActive(false);
  // With currentState emptied, the default state is entered again even if it was the active one,
  // and previousState keeps its value.
  currentState.Reset();
  if (executeDefaultStateOnEnable) ChangeState(defaultState);
}

std::string GameObjectStateMachine::currentStateName() const {
  SceneObject* state = currentState.TryGet();
  return state ? state->name() : std::string();
}

int GameObjectStateMachine::SequencePosition(const Ref<SceneObject>& state) const {
  auto found = std::find(stateSequence.begin(), stateSequence.end(), state);
  return found == stateSequence.end() ? -1 : static_cast<int>(found - stateSequence.begin());
}

}  // namespace game
