/*
 * Tests an AIUnit's mission from start to return, and how a Formation gathers its units and
 * replaces its leader. Movement and task are scripted: the mover arrives within one physics step,
 * and the task stays in progress until the test sets its outcome, so the states can be stepped
 * through quickly. Units builds the level and sends units out. Group also places them in a
 * formation, which has to happen before the formation is initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/missions/mission_manager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// Arrives at its destination on the first physics step after it was sent there.
class JumpingMover : public AIUnitMovementController {
 public:
  // The name of each target the mover was sent to, "none" for null. An empty list shows that no
  // order ever came.
  std::vector<std::string> moves;
  void MoveTo(SceneObject* target, float, float, bool, bool) override {
    moves.push_back(target ? target->name() : "none");
    _targetTransform = target;
    _isEnroute = target != nullptr;
    // Cleared with each order, so that the last arrival is not taken for an arrival at the new
    // target.
    hasReachedDestination = false;
  }
  static void Describe(engine::Type<JumpingMover>&) {}

 protected:
  void UpdateMovement() override {
    SceneObject* target = _targetTransform.TryGet();
    // Members keep still: they are carried in by their leader's arrival.
    if (!target || (aiUnit() && aiUnit()->formationRole == FormationRole::Member)) return;
    // The target is kept after arrival, so later steps put the object back on it until another
    // order comes.
    object().SetPosition(target->position());
    lastReachedWaypoint = target;
    hasReachedDestination = true;
    _isEnroute = false;
  }
};
REGISTER_COMPONENT(JumpingMover, AIUnitMovementController);

// A task that starts working when executed; the test decides its outcome.
class ScriptedObjective : public AIObjective {
 public:
  // Lets a test tell a task executed once from one that was repeated or never begun.
  int executions = 0;
  void Execute() override {
    ++executions;
    unitObjectiveState = ObjectiveState::InProgress;
  }
  static void Describe(engine::Type<ScriptedObjective>&) {}
};
REGISTER_COMPONENT(ScriptedObjective, AIObjective);

// Builds a level with units named Unit0, Unit1 and so on. Ship and base lie 500 away on opposite
// sides of the origin, so a unit's position shows which of them it has reached. unitFields is a
// whole mapping, braces included, and is the same for each unit.
std::string UnitLevel(const std::string& unitFields, int units) {
  std::string yaml = R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Ship
  position: [0, 0, 500]
  components: [AIObjectiveTarget: {completionType: Points}]
- name: Base
  position: [0, 0, -500]
- name: Group
  components: [Formation: {positions: [P0, P1, P2]}]
  children:
    - {name: P0, components: [FormationPosition: {role: Leader}]}
    - {name: P1, position: [70, 0, -70], components: [FormationPosition: {role: Member}]}
    - {name: P2, position: [-70, 0, -70], components: [FormationPosition: {role: Member}]}
)";
  for (int i = 0; i < units; ++i)
    yaml += "- name: Unit" + std::to_string(i) +
            "\n  components: [ScriptedObjective: {}, JumpingMover: {}, AIUnit: " + unitFields +
            "]\n";
  return yaml;
}

struct Units {
  explicit Units(const std::string& fields = "{finalDestination: /Base}", int count = 1)
      : scene(UnitLevel(fields, count)),
        mission(*scene["MissionManager"].GetComponent<MissionManager>()),
        ship(*scene["Ship"].GetComponent<AIObjectiveTarget>()) {
    mission.state = MissionManager::State::InProgress;
    for (int i = 0; i < count; ++i) {
      SceneObject& at = scene["Unit" + std::to_string(i)];
      units.push_back(at.GetComponent<AIUnit>());
      tasks.push_back(at.GetComponent<ScriptedObjective>());
    }
  }
  // The objective is set first, since the mission starts with whatever target the unit then holds.
  // Setting it also counts the unit as assigned to the ship.
  void Send(int i) {
    units[i]->SetMissionObjective(&ship);
    units[i]->StartNewMission();
  }
  TestScene scene;
  MissionManager& mission;
  AIObjectiveTarget& ship;
  std::vector<AIUnit*> units;
  std::vector<ScriptedObjective*> tasks;
};

// Without a required return, completion is reported while the unit is still executing. With it,
// the report waits until the unit is in its base, and OnBackInBase then stays silent, so the
// arrival is not announced twice.
TEST(AIUnit, HeadsOutExecutesOnceAndReportsCompletionWhereItsTemplateSays) {
  for (bool requiresReturn : {false, true}) {
    SCOPED_TRACE(requiresReturn);
    Units u(std::string("{finalDestination: /Base, missionCompletionRequiresReturnToBase: ") +
            (requiresReturn ? "true" : "false") + "}");
    AIUnit& unit = *u.units[0];
    int completed = 0;
    int backInBase = 0;
    AIUnit::State completedIn = AIUnit::State::Idle;
    unit.OnMissionCompleted.Add([&](AIUnit* sender) {
      ++completed;
      completedIn = sender->state;
    });
    unit.OnBackInBase.Add([&](AIUnit*) { ++backInBase; });
    u.Send(0);
    EXPECT_EQ(u.ship.stats.numberOfPursuersAssignedToTarget, 1);
    EXPECT_EQ(unit.state, AIUnit::State::StartingMission);

    u.scene.RunSeconds(1);
    EXPECT_EQ(unit.state, AIUnit::State::ExecutingObjective);
    EXPECT_EQ(u.tasks[0]->executions, 1);
    EXPECT_EQ(u.ship.stats.numberOfPursuersThatCameNear, 1);

    // The task never ends by itself; this outcome is what lets the unit move on.
    u.tasks[0]->unitObjectiveState = ObjectiveState::Completed;
    u.scene.RunSeconds(1);
    if (requiresReturn) {
      EXPECT_EQ(unit.state, AIUnit::State::BackInBase);
      EXPECT_EQ(completedIn, AIUnit::State::BackInBase);
      EXPECT_EQ(completed, 1);
      EXPECT_EQ(backInBase, 0);
      EXPECT_EQ(unit.object().position(), u.scene["Base"].position());
    } else {
      EXPECT_EQ(completedIn, AIUnit::State::ExecutingObjective);
      EXPECT_GE(completed, 1);
    }
  }
}

TEST(AIUnit, TurnsHomeWithoutExecutingWhenTheMissionsContentIsComplete) {
  Units u;
  u.Send(0);
  // The content is completed after the start but before the first tick, so the unit is already on
  // its mission and has to turn back without executing its task.
  u.mission.state = MissionManager::State::ContentComplete;
  u.scene.RunSeconds(0.5f);
  EXPECT_EQ(u.units[0]->state, AIUnit::State::BackInBase);
  EXPECT_EQ(u.tasks[0]->executions, 0);
}

TEST(AIUnit, WithAnObsoleteTargetRefusesToStartAndSaysSo) {
  Units u;
  int aborted = 0;
  u.units[0]->OnMissionAborted.Add([&](AIUnit*) { ++aborted; });
  u.units[0]->SetMissionObjective(&u.ship);
  // Set directly on the task just before the start, so StartNewMission itself has to refuse and
  // report the abort before it returns.
  u.tasks[0]->objectiveTargetStatus = ObjectiveTargetStatus::ObjectiveIsObsolete;
  u.units[0]->StartNewMission();
  EXPECT_EQ(aborted, 1);
  u.scene.RunSeconds(0.5f);
  EXPECT_EQ(u.units[0]->state, AIUnit::State::HeadingForObjective);
  // The state reads as if the unit were under way; only the empty list shows that the mover was
  // given no order.
  EXPECT_TRUE(static_cast<JumpingMover*>(u.units[0]->movementController())->moves.empty());

  // Sent home after the refusal, it has no mission running yet and must still get there.
  int backInBase = 0;
  u.units[0]->OnBackInBase.Add([&](AIUnit*) { ++backInBase; });
  // With no return required for completion, coming home is reported through OnBackInBase.
  u.units[0]->missionCompletionRequiresReturnToBase = false;
  u.units[0]->ReturnToBase();
  EXPECT_TRUE(u.scene.Eventually(
      1, [&] { return u.units[0]->state == AIUnit::State::BackInBase && backInBase == 1; }));
}

// Deactivating a unit ends its life: it reports its destruction and drops its listeners. The count
// stays at 1 in the second life because the handler is gone, not because the unit is silent.
TEST(AIUnit, ReportsItsEndOncePerLifeAndForgetsThoseWhoListenedToTheLastOne) {
  Units u;
  AIUnit& unit = *u.units[0];
  int destroyed = 0;
  unit.OnAIUnitDestroyed.Add([&](AIUnit*) { ++destroyed; });
  unit.OnMissionCompleted.Add([&](AIUnit*) { ADD_FAILURE() << "a handler of the last life"; });
  unit.object().SetActive(false);
  EXPECT_EQ(destroyed, 1);

  unit.object().SetActive(true);
  unit.object().SetActive(false);
  EXPECT_EQ(destroyed, 1);

  // The next life completes without reaching the last life's listeners.
  unit.object().SetActive(true);
  // The mission now completes without a return, which would trigger the old handler and its
  // ADD_FAILURE if it were still attached.
  unit.missionCompletionRequiresReturnToBase = false;
  u.Send(0);
  u.scene.RunSeconds(0.5f);
  u.tasks[0]->unitObjectiveState = ObjectiveState::Completed;
  u.scene.RunTicks(2);
}

// Puts unit i on position i, so unit 0 gets the leader's place. The positions are cut to the
// number of units, since a place without a unit could never be checked in.
struct Group : Units {
  explicit Group(int count, bool send) : Units("{finalDestination: /Base}", count) {
    formation = scene["Group"].GetComponent<Formation>();
    formation->positions.resize(count);
    for (int i = 0; i < count; ++i) {
      units[i]->JoinFormation(formation, formation->positions[i].TryGet());
      if (send) Send(i);
    }
    formation->Initialize();
  }
  Formation* formation = nullptr;
};

TEST(Formation, MembersReachTheObjectiveWithTheirLeaderWhereverTheyAre) {
  Group g(3, true);
  EXPECT_EQ(g.formation->leader.TryGet(), g.units[0]);
  EXPECT_EQ(g.units[1]->formationRole, FormationRole::Member);
  bool memberBeforeLeader = false;
  auto heading = [&] {
    return g.units[1]->state == AIUnit::State::HeadingForObjective ||
           g.units[1]->state == AIUnit::State::StartingMission;
  };
  // Looks after each tick, for at most 60, until unit 1 is no longer heading out. A member that
  // arrived while its leader was still on the way would be caught here.
  for (int tick = 0; tick < 60 && heading(); ++tick) {
    g.scene.RunTicks(1);
    if (g.units[1]->state == AIUnit::State::ReachedObjective &&
        g.units[0]->state == AIUnit::State::HeadingForObjective)
      memberBeforeLeader = true;
  }
  EXPECT_FALSE(memberBeforeLeader);
  // The mover does not carry members, so unit 1 reached the objective through its leader and not
  // by being near the ship.
  EXPECT_NE(g.units[1]->object().position(), g.scene["Ship"].position());
  g.scene.RunTicks(3);
  EXPECT_EQ(g.units[2]->state, AIUnit::State::ExecutingObjective);
  EXPECT_EQ(g.ship.stats.numberOfPursuersThatCameNear, 3);
  // Executing units have left the group's places.
  EXPECT_EQ(g.formation->formationState, FormationState::WaitingForCheckIns);
}

TEST(Formation, ElectsTheEarliestJoinerLeftWhoMustReachPositionZeroBeforeItIsReady) {
  Group g(3, false);
  g.scene.RunTicks(2);
  // Setting up clears every place, the leader's too.
  EXPECT_EQ(g.formation->formationState, FormationState::WaitingForCheckIns);
  g.formation->CheckIn(g.units[0]);
  g.formation->CheckIn(g.units[1]);
  g.formation->CheckIn(g.units[2]);
  g.scene.RunTicks(1);
  EXPECT_EQ(g.formation->formationState, FormationState::Ready);

  g.units[0]->object().SetActive(false);
  g.scene.RunTicks(1);
  EXPECT_EQ(g.formation->leader.TryGet(), g.units[1]);
  // Unit 1 joined before unit 2, so it is elected and moves from position 1 to position 0, taking
  // the leader's role with it.
  EXPECT_EQ(g.units[1]->formationPosition.TryGet(), g.formation->positions[0].TryGet());
  EXPECT_EQ(g.units[1]->formationRole, FormationRole::Leader);
  g.scene.RunTicks(5);
  EXPECT_EQ(g.formation->formationState, FormationState::WaitingForCheckIns);
  // This one check-in completes the group: unit 2's earlier one still stands, and the place unit 1
  // left is no longer waited for.
  g.formation->CheckIn(g.units[1]);
  g.scene.RunTicks(1);
  EXPECT_EQ(g.formation->formationState, FormationState::Ready);
}

TEST(Formation, RemovesItselfOnceItsLastMemberIsGone) {
  Units u("{finalDestination: /Base}", 1);
  Formation& group = *u.scene["Group"].GetComponent<Formation>();
  group.positions.resize(1);
  u.units[0]->JoinFormation(&group, group.positions[0].TryGet());
  group.Initialize();
  u.scene.RunTicks(2);
  EXPECT_EQ(group.formationState, FormationState::WaitingForCheckIns);
  u.units[0]->object().SetActive(false);
  u.scene.RunTicks(2);
  // The whole object is gone from the scene, so the group reference must not be used after this.
  EXPECT_EQ(u.scene.Find("Group"), nullptr);
}

TEST(Formation, ACheckOutDoesNotCancelTheSearchForANewLeader) {
  Units u("{finalDestination: /Base}", 2);
  Formation& group = *u.scene["Group"].GetComponent<Formation>();
  group.positions.resize(2);
  for (int i = 0; i < 2; ++i) u.units[i]->JoinFormation(&group, group.positions[i].TryGet());
  group.Initialize();
  u.scene.RunTicks(2);
  u.units[0]->object().SetActive(false);
  // The search begins as soon as the leader is switched off, but the election waits for the next
  // tick. The check-out falls between the two and must not put the state back to waiting.
  EXPECT_EQ(group.formationState, FormationState::FindingANewLeader);
  group.CheckOut(u.units[1]);
  u.scene.RunTicks(1);
  EXPECT_EQ(group.leader.TryGet(), u.units[1]);
}

}  // namespace
}  // namespace game
