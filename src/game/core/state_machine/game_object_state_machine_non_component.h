#pragma once

// The state machine as a plain object for an owner that drives it by hand: it registers the
// states when told to, enters the default state when told to start, and can leave the old state
// active on a change. Unlike the component it buffers nothing and does nothing at the end of a
// sequence.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

class GameObjectStateMachineNonComponent {
 public:
  bool executeDefaultStateOnEnable = false;
  bool useStateSequence = false;
  bool loopStateSequence = false;
  bool disableStatesAtAwake = true;
  /// Both the old and the new state stay active on a change.
  bool doNotDisableStateAtChange = false;
  engine::Ref<engine::SceneObject> defaultState;
  engine::Ref<engine::SceneObject> currentState;
  engine::Ref<engine::SceneObject> previousState;
  std::vector<engine::Ref<engine::SceneObject>> stateSequence;
  engine::Ref<engine::SceneObject> stateHierarchy;
  std::map<std::string, engine::Ref<engine::SceneObject>> stateObjects;
  int currentStateNumber = 0;
  bool initialized = false;

  engine::Event<const std::string&> OnStateChanged;

  /// Registers the children of `stateHierarchy`, deactivating each when so set; once only.
  void Initialize();
  void Start();
  /// A null state is not a valid argument and is ignored.
  void ChangeState(engine::Ref<engine::SceneObject> newStateGameObject);
  void ChangeState(const std::string& newStateName);
  void ChangeState(int newStateNumber);
  void ChangeState();
  void ChangeStateOneStepBack();
  void ChangeStateToPrevious();
  void Reset();

 private:
  int SequencePosition(const engine::Ref<engine::SceneObject>& state) const;
};

}  // namespace game
