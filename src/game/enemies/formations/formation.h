#pragma once

// A group of enemy units that travel together behind a leader. The template holds one
// `FormationPosition` child per unit; entry 0 is the leader's place. The attack wave spawns a
// unit per place, lets each join, hands out missions and calls `Initialize`. The formation object
// then follows its leader, the units' controllers check them in at their places, and the group
// moves off once everyone is there. When the leader dies the earliest joiner still alive takes
// over; when nobody is left the formation removes itself.
//
//   Idle -> Initializing -> WaitingForCheckIns <-> Ready
//   (leader lost, from any state after set-up) -> FindingANewLeader -> WaitingForCheckIns

#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/objects/spawner_base_class.h"

namespace game {

class AIUnit;
class FormationPosition;

enum class FormationType { Land = 0, Sea = 1, Air = 2, Carrier = 3 };
ENUM_NAMES(FormationType, Land, Sea, Air, Carrier);

enum class FormationState {
  Idle = 0,
  Initializing = 1,
  FindingANewLeader = 2,
  WaitingForCheckIns = 3,
  Ready = 4,
  LostAllMembers = 5,  ///< Declared but never entered.
};
ENUM_NAMES(FormationState, Idle, Initializing, FindingANewLeader, WaitingForCheckIns, Ready,
           LostAllMembers);

class Formation : public SpawnerBaseClass {
 public:
  using State = FormationState;

  bool debug = false;
  FormationType formationType = FormationType::Sea;  ///< Waves choose spawn points by it.
  bool planarFormation = false;  ///< Turns only about the vertical when it first faces its goal.
  engine::Ref<AIUnit> leader;
  std::vector<engine::Ref<FormationPosition>> positions;  ///< Entry 0 is the leader's place.
  std::vector<engine::Ref<AIUnit>> members;               ///< Alive, in joining order.
  State formationState = State::Idle;
  bool hasReachedDestiantion = false;  ///< Kept by the units' formation controllers.

  void AddMember(AIUnit* unit);
  void RemoveMember(AIUnit* unit);
  void Initialize();
  void CheckIn(AIUnit* member);
  void CheckOut(AIUnit* member);
  AIUnit* FindNewLeader();
  /// Every member but the leader takes the leader's current target and sets off after it.
  void SendMembersAfterLeader();

  static void Describe(engine::Type<Formation>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnFormationMemberDestroyed(AIUnit* sender);
  engine::Routine Initializing();
  void StepWaitingForCheckIns();
  void StepFindingANewLeader();
  void FaceLeaderDestination();
  void Forget();
};

}  // namespace game
