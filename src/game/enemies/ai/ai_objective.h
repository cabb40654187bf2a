#pragma once

// The task of an enemy unit: what it does once it has reached its target. The unit owns exactly
// one; it gives the task a target, calls `Execute` on arrival, and reads `unitObjectiveState` to
// know when to report success or to go home. Each kind (boarding, chasing the player, lifting a
// crate, blocking the lane) replaces `Initialize` and `Execute` and keeps its own test of
// whether the target is still worth pursuing.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/level/triggers/objective_state.h"

namespace game {

class AIObjectiveTarget;

/// Attack waves pick targets and outcomes by it.
enum class ObjectiveType { CargoLift = 0, Boarding = 1, AttackPlayer = 2, BlockShippingLane = 3 };
ENUM_NAMES(ObjectiveType, CargoLift, Boarding, AttackPlayer, BlockShippingLane);

enum class ObjectiveTargetStatus { ObjectiveRemains = 0, ObjectiveIsObsolete = 1 };
ENUM_NAMES(ObjectiveTargetStatus, ObjectiveRemains, ObjectiveIsObsolete);

/// The docking start shared by the ship-side kinds.
enum class StartingStateSubStates {
  StandingBy = 0,
  ReqestingSlot = 1,
  SlotGranted = 2,
  NoSlotsAvailable = 3,
  Docking = 4,
  Docked = 5,
  StartingStateCompleted = 6,
};
ENUM_NAMES(StartingStateSubStates, StandingBy, ReqestingSlot, SlotGranted, NoSlotsAvailable,
           Docking, Docked, StartingStateCompleted);

class AIObjective : public engine::Component {
 public:
  bool debug = false;  ///< Lets the kinds write their debug log lines.
  ObjectiveTargetStatus objectiveTargetStatus = ObjectiveTargetStatus::ObjectiveRemains;
  ObjectiveState unitObjectiveState = ObjectiveState::NotStarted;
  engine::Ref<engine::SceneObject> objectiveTargetGameObject;
  engine::Ref<AIObjectiveTarget> aiObjectiveTarget;
  ObjectiveType objectiveType = ObjectiveType::CargoLift;
  std::string onStartAudioClip;      ///< Carried along by `DeepClone`; no task plays it.
  std::string onCompletedAudioClip;  ///< Likewise.

  /// Called by the unit once the target is assigned. The base takes the target's object.
  virtual void Initialize();
  /// Called by the unit on arrival. Empty in the base.
  virtual void Execute() {}
  /// The unit's abort request. No kind acts on it, so a running task goes on.
  virtual void Abort() {}

  /// Hands the target and the audio items to another task.
  void DeepClone(AIObjective& cloneToThis) const;

  static void Describe(engine::Type<AIObjective>& type);
};

}  // namespace game
