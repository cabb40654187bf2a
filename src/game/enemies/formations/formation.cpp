/*
 * Gathers a group of units, waits until its members have checked in at their places, then moves
 * and turns with the leader. Initialize clears the places and starts a routine that waits for a
 * full group with a leader. From then on Update acts on formationState, which check-ins,
 * check-outs and the members' destroyed events change. The member list stays in joining order, and
 * its first entry is the next leader.
 */
#include "game/enemies/formations/formation.h"

#include "engine/scene/field_codec.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

void Formation::Describe(engine::Type<Formation>& type) {
  type.Field("debug", &Formation::debug)
      .Field("formationType", &Formation::formationType)
      .Field("planarFormation", &Formation::planarFormation)
      .Field("positions", &Formation::positions, "entry 0 is the leader's place")
      .Field("formationState", &Formation::formationState)
      .Operation("Initialize", &Formation::Initialize);
}
REGISTER_COMPONENT(Formation, SpawnerBaseClass);

void Formation::OnEnable() { Forget(); }

void Formation::OnDisable() {
  // The handlers come off before Forget clears the list, since the list is what tells where they
  // were added.
  for (const auto& member : members)
    if (AIUnit* unit = member.TryGet())
      unit->OnAIUnitDestroyed.Remove(this, &Formation::OnFormationMemberDestroyed);
  Forget();
}

void Formation::Forget() {
  leader = nullptr;
  members.clear();
  formationState = State::Idle;
}

void Formation::AddMember(AIUnit* unit) {
  if (!unit) return;
  members.emplace_back(unit);
  unit->OnAIUnitDestroyed.Add(this, &Formation::OnFormationMemberDestroyed);
}

void Formation::RemoveMember(AIUnit* unit) {
  auto at = std::find_if(members.begin(), members.end(),
                         [&](const engine::Ref<AIUnit>& entry) { return entry.Peek() == unit; });
  // Erasing keeps the order of the remaining members, which FindNewLeader relies on.
  if (at != members.end()) members.erase(at);
  if (unit) unit->OnAIUnitDestroyed.Remove(this, &Formation::OnFormationMemberDestroyed);
}

void Formation::Initialize() {
  for (const auto& entry : positions)
    if (FormationPosition* position = entry.TryGet()) position->unitCheckedIn = false;
  hasReachedDestiantion = false;
  // The state must be set before the routine starts, because its loop runs only while the state is
  // Initializing.
  formationState = State::Initializing;
  StartRoutine(Initializing());
}

engine::Routine Formation::Initializing() {
  if (debug) engine::log::Debug("Initialize coruotine");
  while (formationState == State::Initializing) {
    const AIUnit* head = leader.TryGet();
    // The counts must match exactly: with four places and three members the routine looks again
    // next frame.
    if (members.size() == positions.size() && head) {
      const engine::SceneObject* destination = head->targetDestination.TryGet();
      glm::vec3 facing = head->object().position() + head->object().forward();
      if (destination) {
        facing = destination->position();
        // The leader's height replaces the destination's, so how high or low the goal lies has no
        // effect on the facing.
        if (planarFormation) facing.y = head->object().position().y;
      }
      object().LookAt(facing);
      formationState = State::WaitingForCheckIns;
      co_return;
    }
    if (debug) engine::log::Debug("Initialize coruotine: Counting");
    co_await engine::NextFrame();
  }
}

void Formation::CheckIn(AIUnit* member) {
  if (debug && formationState == State::Initializing)
    engine::log::Error("Formation : Unit is trying top check in into an uniniitalized formation");
  if (!member) return;
  if (FormationPosition* position = member->formationPosition.TryGet())
    position->unitCheckedIn = true;
}

void Formation::CheckOut(AIUnit* member) {
  if (!member) {
    engine::log::Error("Formation a null Unit is trying to check out from : {}", object().name());
    return;
  }
  if (FormationPosition* position = member->formationPosition.TryGet())
    position->unitCheckedIn = false;
  // A member leaving the group must not cancel the search for a new leader.
  if (formationState != State::FindingANewLeader) formationState = State::WaitingForCheckIns;
}

AIUnit* Formation::FindNewLeader() {
  if (members.empty()) return nullptr;
  AIUnit* chosen = members.front().TryGet();
  if (!chosen) return nullptr;
  chosen->formationRole = FormationRole::Leader;
  // The new leader takes over entry 0. The place it leaves may stay empty without holding up the
  // group, since StepWaitingForCheckIns looks at the places of members, not at the whole list of
  // places.
  chosen->formationPosition = positions.empty() ? nullptr : positions.front().TryGet();
  leader = chosen;
  return chosen;
}

void Formation::SendMembersAfterLeader() {
  const AIUnit* head = leader.TryGet();
  const AIObjective* objective = head ? head->GetObjective() : nullptr;
  AIObjectiveTarget* target = objective ? objective->aiObjectiveTarget.TryGet() : nullptr;
  // A copy: a member's start may change the list.
  const auto group = members;
  for (const auto& entry : group) {
    AIUnit* member = entry.TryGet();
    // The leader is recognised by its role, which FindNewLeader sets on the unit it elects.
    if (!member || member->formationRole == FormationRole::Leader) continue;
    member->SetMissionObjective(target);
    member->StartNewMission();
  }
}

void Formation::OnFormationMemberDestroyed(AIUnit* sender) {
  RemoveMember(sender);
  // The election itself is left to a later Update. Changing the state here also ends an
  // Initializing routine at its next check.
  if (leader.Peek() == sender) {
    leader = nullptr;
    formationState = State::FindingANewLeader;
  }
}

void Formation::Update() {
  // A group that has been set up and has lost its leader elects one, whatever its state.
  const bool setUp = formationState != State::Idle && formationState != State::Initializing;
  if (setUp && !leader) formationState = State::FindingANewLeader;
  switch (formationState) {
    case State::WaitingForCheckIns:
      StepWaitingForCheckIns();
      break;
    case State::Ready:
      if (const AIUnit* head = leader.TryGet(); head && head->object().active())
        object().SetPosition(head->object().position());
      break;
    case State::FindingANewLeader:
      StepFindingANewLeader();
      if (formationState == State::FindingANewLeader) return;  // removed
      break;
    default:
      break;
  }
  // The leader's rotation counts only once it has checked in at its place. While the group waits
  // before that, FaceLeaderDestination does the turning.
  if (const AIUnit* head = leader.TryGet()) {
    const FormationPosition* place = head->formationPosition.TryGet();
    if (place && place->unitCheckedIn) object().SetRotation(head->object().rotation());
  }
}

void Formation::StepWaitingForCheckIns() {
  // `all` starts true, so an empty group would pass the test below; this keeps it from becoming
  // Ready. A member whose reference or place is gone counts as not checked in.
  if (!members.empty()) {
    bool all = true;
    for (const auto& entry : members) {
      const AIUnit* unit = entry.TryGet();
      const FormationPosition* place = unit ? unit->formationPosition.TryGet() : nullptr;
      const bool checkedIn = place && place->unitCheckedIn;
      if (debug && unit)
        engine::log::Debug("Formation is checking checkins for : {} Result: {}",
                           unit->object().name(), checkedIn ? "True" : "False");
      all = all && checkedIn;
    }
    if (all) formationState = State::Ready;
  }
  FaceLeaderDestination();
}

void Formation::FaceLeaderDestination() {
  const AIUnit* head = leader.TryGet();
  const engine::SceneObject* destination = head ? head->targetDestination.TryGet() : nullptr;
  if (destination) object().LookAt(destination->position());
}

void Formation::StepFindingANewLeader() {
  AIUnit* head = leader.TryGet();
  if (!head) head = FindNewLeader();
  if (head) {
    formationState = State::WaitingForCheckIns;
    // Clears the check-in that the former leader left on entry 0, so that the new one has to reach
    // the place itself. CheckOut does not leave FindingANewLeader, hence the assignment before it.
    CheckOut(head);
    return;
  }
  DestroyLevelObject(object());
}

}  // namespace game
