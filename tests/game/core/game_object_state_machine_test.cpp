/*
 * Checks the state machine that shows one child object at a time, by switching children on and off
 * and comparing which are active with the names announced through OnStateChanged. States are
 * reached by name, by sequence number or by stepping, and the tests follow how these share the
 * current state, the previous state and the sequence position. Most setups keep the machine's
 * object inactive until it is configured, because its creation handler and the default state run
 * on activation. The last test covers the variant that is no component and is started by explicit
 * calls.
 */
#include "game/core/state_machine/game_object_state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace game {
namespace {

using engine::SceneObject;

// A machine whose states A, B and C are its children, built inactive so that each test sets it
// up before its creation handler runs.
class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() {
    world.CreateScene("Test");
    root = &world.CreateObject("Machine");
    root->SetActive(false);
    for (const char* name : {"A", "B", "C"}) states.push_back(&world.CreateObject(name, root));
    machine = &root->AddComponent<GameObjectStateMachine>();
    machine->OnStateChanged.Add([this](const std::string& name) { changes.push_back(name); });
  }

  // Puts the states in creation order, so sequence numbers 0, 1 and 2 stand for A, B and C.
  void UseSequence() {
    machine->useStateSequence = true;
    for (SceneObject* state : states) machine->stateSequence.emplace_back(state);
  }
  // The names of the active states, in child order.
  std::string ActiveStates() const {
    // An empty result means no state is active, and "AB" would reveal two at once. activeSelf
    // leaves the parent out of account, so this also works while the machine's object is inactive.
    std::string active;
    for (SceneObject* child : root->children())
      if (child->activeSelf()) active += child->name();
    return active;
  }

  engine::World world;
  SceneObject* root = nullptr;
  std::vector<SceneObject*> states;
  GameObjectStateMachine* machine = nullptr;
  std::vector<std::string> changes;
};

TEST_F(StateMachineTest, ChangesByNameWithExitBeforeEntryAndIgnoresTheCurrentAndUnknown) {
  root->SetActive(true);
  EXPECT_EQ(ActiveStates(), "");  // disabled at creation

  machine->ChangeState(std::string("B"));
  // A repeat of the current state, an unknown name and an empty name are all dropped without an
  // announcement, so only B and C end up in the list.
  machine->ChangeState(std::string("B"));
  machine->ChangeState(std::string("Nowhere"));
  machine->ChangeState(std::string(""));
  machine->ChangeState(std::string("C"));

  EXPECT_EQ(ActiveStates(), "C");
  EXPECT_EQ(changes, (std::vector<std::string>{"B", "C"}));
  // The dropped requests did not overwrite the previous state either: it is still B, which the
  // step back relies on.
  EXPECT_EQ(machine->previousState.TryGet(), states[1]);
  machine->ChangeStateToPrevious();
  EXPECT_EQ(ActiveStates(), "B");
}

TEST_F(StateMachineTest, BuffersTheLastRequestBeforeCreationAndAppliesItAtEveryEnable) {
  // The creation handler has not run yet, so a request is only remembered, and the later one
  // replaces the earlier.
  machine->ChangeState(std::string("A"));
  machine->ChangeState(std::string("C"));
  EXPECT_TRUE(changes.empty());

  root->SetActive(true);
  EXPECT_EQ(ActiveStates(), "C");

  machine->ChangeState(std::string("A"));
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(ActiveStates(), "C");  // the buffered name is never cleared
}

TEST_F(StateMachineTest, ReentersTheDefaultStateAtEachEnableAndReset) {
  machine->executeDefaultStateOnEnable = true;
  machine->defaultState = states[0];
  root->SetActive(true);
  machine->ChangeState(std::string("B"));
  // This disables the component and not its object, so the children keep their flags. Enabling it
  // again enters the default state.
  machine->SetEnabled(false);
  EXPECT_EQ(ActiveStates(), "B");  // disabling the component changes nothing
  machine->SetEnabled(true);
  EXPECT_EQ(ActiveStates(), "A");

  // Unlike a change by name, Reset enters the default state even when it is current already. The
  // announcements are A on activation, B, A on enabling and A once more here.
  machine->Reset();
  EXPECT_EQ(ActiveStates(), "A");
  EXPECT_EQ(changes, (std::vector<std::string>{"A", "B", "A", "A"}));
}

TEST_F(StateMachineTest, ResetWithoutDefaultLeavesNothingActiveAndRaisesNothing) {
  root->SetActive(true);
  machine->ChangeState(std::string("B"));
  machine->Reset();
  EXPECT_EQ(ActiveStates(), "");
  EXPECT_FALSE(machine->currentState);
  // The single entry is the change to B. Reset clears the current state without announcing it.
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(StateMachineTest, SequenceFinishesOncePerStepPastTheEndAndKeepsTheLastState) {
  UseSequence();
  int finished = 0;
  machine->OnStateSequenceFinished.Add([&] { ++finished; });
  root->SetActive(true);
  // Enters A, then the two steps reach B and C. Being on the last state does not count as
  // finished; each of the two further steps raises the event once, which gives 2.
  machine->ChangeState(0);
  machine->ChangeState();
  machine->ChangeState();
  EXPECT_FALSE(machine->HasStateSequenceFinished());
  machine->ChangeState();
  machine->ChangeState();

  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(machine->HasStateSequenceFinished());
  EXPECT_EQ(ActiveStates(), "C");
  // The steps past the end did not move the position, so one step back from C lands on B.
  machine->ChangeStateOneStepBack();
  EXPECT_EQ(ActiveStates(), "B");
  machine->Reset();
  EXPECT_FALSE(machine->HasStateSequenceFinished());
}

TEST_F(StateMachineTest, SequenceEndsWithTheMachineDeactivatedOrLoops) {
  UseSequence();
  machine->disableWhenStateSequenceFinished = true;
  int finished = 0;
  machine->OnStateSequenceFinished.Add([&] { ++finished; });
  root->SetActive(true);
  // Starts on C, the last state, so the next step runs past the end. With this option the object
  // is deactivated instead, and neither the event nor the finished flag is set.
  machine->ChangeState(2);
  machine->ChangeState();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(machine->HasStateSequenceFinished());

  root->SetActive(true);
  // Both options are on now, and the step enters A, so looping takes precedence over ending.
  machine->loopStateSequence = true;
  machine->ChangeState();
  EXPECT_EQ(ActiveStates(), "A");
}

TEST_F(StateMachineTest, StepsIntoTheFirstStateFromOutsideTheSequenceAndNotBackPastIt) {
  machine->useStateSequence = true;
  machine->stateSequence = {states[1], states[2]};
  root->SetActive(true);
  machine->ChangeState(std::string("A"));
  // A is no part of this sequence, hence -1. The next step goes to number 0, which is B, and a
  // step back from 0 is ignored without an announcement.
  EXPECT_EQ(machine->currentStateNumber, -1);
  machine->ChangeState();
  EXPECT_EQ(ActiveStates(), "B");
  machine->ChangeStateOneStepBack();
  EXPECT_EQ(ActiveStates(), "B");
  EXPECT_EQ(changes, (std::vector<std::string>{"A", "B"}));
}

// A state that moves its machine on as soon as it is entered.
class PassThrough : public engine::Component {
 protected:
  // Runs while the machine is still inside its own change to this state, so the call below is
  // nested in the outer one. The state must be a direct child of the machine's object.
  void OnEnable() override {
    object().parent()->GetComponent<GameObjectStateMachine>()->ChangeState(std::string("B"));
  }
};
REGISTER_COMPONENT(PassThrough, engine::Component);

TEST_F(StateMachineTest, AChangeFromAStateEntryIsAnnouncedBeforeTheOuterOne) {
  states[0]->AddComponent<PassThrough>();
  root->SetActive(true);
  // Entering A triggers the nested change to B, which announces B first. The outer change then
  // announces the state that is current by now, B again, so A is never named.
  machine->ChangeState(std::string("A"));
  EXPECT_EQ(ActiveStates(), "B");
  EXPECT_EQ(machine->previousState.TryGet(), states[0]);
  // Both announcements name the state that is current when they are raised.
  EXPECT_EQ(changes, (std::vector<std::string>{"B", "B"}));
}

TEST(StateMachine, OnlyTheFirstOfTwoNamesakesIsAStateAndTheOtherIsLeftAlone) {
  engine::World world;
  world.CreateScene("Test");
  SceneObject& root = world.CreateObject("Machine");
  root.SetActive(false);
  SceneObject& first = world.CreateObject("Twin", &root);
  SceneObject& second = world.CreateObject("Twin", &root);
  auto& machine = root.AddComponent<GameObjectStateMachine>();
  root.SetActive(true);

  // Creation switches off the children it takes as states. The second Twin stays active because
  // its name is already taken, so no change ever touches it.
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  machine.ChangeState(std::string("Twin"));
  EXPECT_EQ(machine.currentState.TryGet(), &first);
}

TEST(StateMachine, ChangesStateWhenSentTheOperationByName) {
  engine::World world;
  world.CreateScene("Test");
  SceneObject& root = world.CreateObject("Machine");
  root.SetActive(false);
  world.CreateObject("Idle", &root);
  SceneObject& flying = world.CreateObject("Flying", &root);
  auto& machine = root.AddComponent<GameObjectStateMachine>();
  root.SetActive(true);

  // Operation and argument both travel as text, so the compiler checks neither of them.
  EXPECT_EQ(root.Send("ChangeState", "Flying"), 1);
  EXPECT_TRUE(flying.activeSelf());
  EXPECT_EQ(machine.currentStateName(), "Flying");
}

}  // namespace
}  // namespace game

#include "engine/testing/test_scene.h"

namespace game {
namespace {

TEST(StateMachine, RunsAnAuthoredSequenceAndFinishesByDeactivatingItsObject) {
  engine::TestScene scene(R"(
    name: Legal
    components:
      - GameObjectStateMachine:
          useStateSequence: true
          disableWhenStateSequenceFinished: true
          executeDefaultStateOnEnable: true
          stateSequence: [Consent, Thanks]
    children: [{name: Consent}, {name: Thanks}]
  )");
  // No default state is authored, so the first entry of the sequence serves as the default.
  EXPECT_TRUE(scene["Legal/Consent"].activeSelf());
  EXPECT_FALSE(scene["Legal/Thanks"].activeSelf());
  scene["Legal"].Send("ChangeState");
  EXPECT_TRUE(scene["Legal/Thanks"].activeSelf());
  // This step goes past Thanks, the last entry, and so deactivates the machine's own object.
  scene["Legal"].Send("ChangeState");
  EXPECT_FALSE(scene["Legal"].activeSelf());
}

}  // namespace
}  // namespace game

#include "game/core/state_machine/game_object_state_machine_non_component.h"

namespace game {
namespace {

TEST(StateMachineNonComponent, CanKeepTheOldStateActiveAndDoesNothingAtTheEnd) {
  engine::World world;
  world.CreateScene("Test");
  engine::SceneObject& root = world.CreateObject("Machine");
  engine::SceneObject& a = world.CreateObject("A", &root);
  engine::SceneObject& b = world.CreateObject("B", &root);
  GameObjectStateMachineNonComponent machine;
  machine.stateHierarchy = root;
  machine.useStateSequence = true;
  machine.stateSequence = {a, b};
  machine.executeDefaultStateOnEnable = true;
  machine.doNotDisableStateAtChange = true;
  machine.ChangeState(std::string("B"));  // before Initialize: ignored
  EXPECT_FALSE(machine.currentState);
  // Without component handlers the owner must call Initialize, which switches the states off, and
  // then Start, which enters the first state of the sequence.
  machine.Initialize();
  EXPECT_FALSE(a.activeSelf());
  machine.Start();
  machine.ChangeState();
  // A stays active next to B because doNotDisableStateAtChange skips switching off the state that
  // is left.
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  // B is the last state, so this step changes nothing.
  machine.ChangeState();
  EXPECT_EQ(machine.currentState.TryGet(), &b);
}

}  // namespace
}  // namespace game
