/*
 * Tests how an AIObjectiveTarget hands out its slots and moves between its states, and how a
 * BoardingObjectiveTarget changes a ship's look and puts it back. A unit asks for a slot from
 * where it stands, and InProgress then enters it as working on the target. The end comes from the
 * countdown or from a direct call, and handlers count the events raised on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/level/missions/mission_manager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A level whose mission is in progress, and a target with four slots on the corners of a square:
// A (-10, 0, 10), B (10, 0, 10), C (-10, 0, -10), D (10, 0, -10).
std::string TargetLevel(const std::string& target) {
  return R"(
- name: MissionManager
  components: [MissionManager: {}]
- name: LevelObjects
- name: Level
  components: [LevelSystems: {}]
- name: Target
  components: [AIObjectiveTarget: )" +
         target + R"(]
  children:
    - {name: A, position: [-10, 0, 10]}
    - {name: B, position: [10, 0, 10]}
    - {name: C, position: [-10, 0, -10]}
    - {name: D, position: [10, 0, -10]}
- name: Unit
- name: Other
)";
}

struct Fixture {
  explicit Fixture(const std::string& target = "{slots: [A, B, C, D]}")
      : scene(TargetLevel(target)),
        target(*scene["Target"].GetComponent<AIObjectiveTarget>()),
        unit(scene["Unit"]) {
    // The countdown stands still unless the mission is in progress, so without this the timer
    // tests would never see a completion.
    scene["MissionManager"].GetComponent<MissionManager>()->state =
        MissionManager::State::InProgress;
  }
  SceneObject& Slot(const char* name) { return scene[std::string("Target/") + name]; }
  // Standing exactly on a slot is not always enough to get it: beside B a unit is given A while A
  // is free. Slots therefore have to be taken with A before B and D before C.
  void Take(const char* name) {
    unit.SetPosition(Slot(name).position());
    ASSERT_EQ(target.RequestSlot(&unit), &Slot(name));
  }
  TestScene scene;
  AIObjectiveTarget& target;
  SceneObject& unit;
};

TEST(AIObjectiveTarget, PrefersTheFirstAndFourthSlotsOfEachPairWhereBothExist) {
  // At (9, 0, 9) the unit is next to B but gets A, the preferred slot of that pair; at (-9, 0, -9)
  // it is next to C but gets D. Once A and D are taken, the same spot by B does yield B. The last
  // free slot is granted however far away the unit is.
  struct Case {
    const char* slots;
    std::vector<const char*> taken;  // before the request
    glm::vec3 unitAt;
    const char* expected;
  } cases[] = {
      {"[A, B, C, D]", {}, {9, 0, 9}, "A"},
      {"[A, B, C, D]", {}, {-9, 0, -9}, "D"},
      {"[A, B, C, D]", {}, {-9, 0, 9}, "A"},
      {"[A, B, C, D]", {}, {9, 0, -9}, "D"},
      {"[A, B, C, D]", {"A", "D"}, {9, 0, 9}, "B"},
      {"[A, B, C, D]", {"A", "B", "D"}, {100, 0, 100}, "C"},
      // Without a fourth slot the second pair has no preference.
      {"[A, B, C]", {}, {-9, 0, -9}, "C"},
      {"[A, B, C]", {}, {9, 0, 9}, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slots << " at " << c.unitAt.x << "," << c.unitAt.z);
    Fixture f(std::string("{slots: ") + c.slots + "}");
    for (const char* name : c.taken) f.Take(name);
    f.unit.SetPosition(c.unitAt);
    EXPECT_EQ(f.target.RequestSlot(&f.unit), &f.Slot(c.expected));
  }
}

// One unit may ask repeatedly and gets a different slot each time, until the four are gone and the
// answer is null.
TEST(AIObjectiveTarget, HandsOutEachSlotOnceAndTakesBackOnlyItsOwnSlotsOnce) {
  Fixture f;
  EXPECT_EQ(f.target.RequestSlot(nullptr), nullptr);
  std::vector<SceneObject*> granted;
  granted.reserve(4);
  for (int i = 0; i < 4; ++i) granted.push_back(f.target.RequestSlot(&f.unit));
  EXPECT_EQ(f.target.RequestSlot(&f.unit), nullptr);
  // Sorting brings equal pointers together, so unique reaches the end only if no slot was granted
  // twice.
  std::sort(granted.begin(), granted.end());
  EXPECT_EQ(std::unique(granted.begin(), granted.end()), granted.end());

  // A slot released twice, or a slot of another target, must not be handed out.
  f.target.ReleaseLoadingSlot(&f.Slot("B"));
  f.target.ReleaseLoadingSlot(&f.Slot("B"));
  f.target.ReleaseLoadingSlot(&f.scene["Other"]);
  f.target.ReleaseLoadingSlot(nullptr);
  // Of the four releases only the first counts: B is free once, and neither the foreign object nor
  // null has entered the list.
  EXPECT_EQ(f.target.unusedSlots().size(), 1u);
  EXPECT_EQ(f.target.RequestSlot(&f.unit), &f.Slot("B"));
  EXPECT_EQ(f.target.RequestSlot(&f.unit), nullptr);

  // A deactivated slot is gone for good.
  f.target.DeActivateSlot(&f.Slot("C"));
  f.target.DeActivateSlot(&f.Slot("C"));
  // C was still handed out when it was deactivated, so its unit may yet release it. That late
  // release must not make it available again.
  f.target.ReleaseLoadingSlot(&f.Slot("C"));
  EXPECT_FALSE(f.Slot("C").activeSelf());
  EXPECT_EQ(f.target.deactivatedSlots.size(), 1u);
  EXPECT_EQ(f.target.activeSlots.size(), 3u);
  EXPECT_TRUE(f.target.unusedSlots().empty());
}

// Two units halve the 20 seconds to 10: the target is still in progress after 9.8 seconds and
// completed by 10.1.
TEST(AIObjectiveTarget, TimerRunsFasterWithMoreUnitsAndAbortsWhenTheyLeave) {
  Fixture f("{slots: [A, B, C, D], completionType: Timer, objectiveCompletionTime: 20}");
  int completions = 0;
  int aborts = 0;
  // The events are static and shared by all targets, so a handler is added under the one target it
  // wants to hear about.
  AIObjectiveTarget::OnAIObjectiveComplete.Add(&f.target,
                                               [&](AIObjectiveTarget*) { ++completions; });
  AIObjectiveTarget::OnAIObjectiveAborted.Add(&f.target, [&](AIObjectiveTarget*) { ++aborts; });

  f.target.InProgress(&f.unit);
  f.target.InProgress(&f.scene["Other"]);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::InProgress);
  EXPECT_EQ(f.target.stats.numberOfPursuersThatDocked, 1);
  f.scene.RunSeconds(9.8f);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::InProgress);
  f.scene.RunSeconds(0.3f);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_EQ(completions, 1);

  // Completing again, or aborting, leaves a completed target completed and silent.
  f.target.Completed();
  f.target.Aborted();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(aborts, 1);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::Completed);
  EXPECT_TRUE(f.target.pursuers.empty());
}

// Removing the only unit after 5 seconds does not pause the work. Within two ticks the target is
// back at NotStarted with the full 20 seconds, and one abort has been reported.
TEST(AIObjectiveTarget, TimerWithNoUnitLeftResetsAndNewWorkCountsDownOnce) {
  Fixture f("{slots: [A, B, C, D], completionType: Timer, objectiveCompletionTime: 20}");
  int aborts = 0;
  AIObjectiveTarget::OnAIObjectiveAborted.Add(&f.target, [&](AIObjectiveTarget*) { ++aborts; });

  f.target.InProgress(&f.unit);
  f.scene.RunSeconds(5);
  f.target.RemovePursuer(&f.unit);
  f.scene.RunTicks(2);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::NotStarted);
  EXPECT_FLOAT_EQ(f.target.currentTime, 20);
  EXPECT_EQ(aborts, 1);

  // An abort from outside while a unit works, then new work: one countdown, at one unit's pace.
  f.target.InProgress(&f.unit);
  f.scene.RunSeconds(2);
  f.target.Aborted();
  f.target.InProgress(&f.unit);
  f.scene.RunSeconds(10);
  // The second start counts from 20 again, and 10 seconds at one unit's pace leave 10. Had the
  // aborted countdown kept running beside the new one, the time would be close to 0.
  EXPECT_NEAR(f.target.currentTime, 10, 0.1f);
  EXPECT_EQ(aborts, 2);
}

TEST(AIObjectiveTarget, TimerFreezesWhileTheMissionIsNotInProgress) {
  Fixture f("{slots: [A, B, C, D], completionType: Timer, objectiveCompletionTime: 20}");
  auto& mission = *f.scene["MissionManager"].GetComponent<MissionManager>();
  f.target.InProgress(&f.unit);
  f.scene.RunSeconds(5);
  mission.state = MissionManager::State::ContentComplete;
  f.scene.RunSeconds(1);
  const float frozen = f.target.currentTime;
  // Only about 15 seconds were left, so 30 more would have finished the objective if the clock
  // still ran.
  f.scene.RunSeconds(30);
  EXPECT_NEAR(frozen, 15, 0.1f);
  EXPECT_FLOAT_EQ(f.target.currentTime, frozen);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::InProgress);
}

// The completion time of 1 second passes three times over without effect, because a Points target
// does not count down. The second Failed call must not raise the event again.
TEST(AIObjectiveTarget, PointsTargetsEndOnlyThroughCallsAndFailOnce) {
  Fixture f("{slots: [A], completionType: Points, objectiveCompletionTime: 1}");
  int failures = 0;
  AIObjectiveTarget::OnAIObjectiveFailed.Add(&f.target, [&](AIObjectiveTarget*) { ++failures; });
  f.target.InProgress(&f.unit);
  f.scene.RunSeconds(3);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::InProgress);
  f.target.Failed();
  f.target.Failed();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(f.target.objectiveTargetState, ObjectiveState::Failed);
}

TEST(BoardingObjectiveTarget, ABoardedShipWearsThePiratesColourUntilItsTargetIsSwitchedOff) {
  TestScene scene(R"(
- name: Ship
  children:
    - {name: Hull, components: [ModelRenderer]}
    - {name: Pirates, active: false}
    - name: Boarding
      active: false
      components:
        - BoardingObjectiveTarget: {boatMesh: ../Hull, overrideMaterial: [1, 0, 0, 1],
                                    materialSlotToOverride: 0, customPirateGameObjects: [../Pirates]}
)");
  auto& hull = *scene["Ship/Hull"].GetComponent<engine::ModelRenderer>();
  auto paint = std::make_shared<engine::Material>("Lit", "Paint");
  // The hull gets its material while the boarding object is still inactive, because enabling that
  // object records the look that is restored later.
  hull.SetMesh(engine::Mesh::Cube(), paint);
  scene["Ship/Boarding"].SetActive(true);  // takes the hull's look as it comes
  auto& boarding = *scene["Ship/Boarding"].GetComponent<BoardingObjectiveTarget>();

  boarding.Completed();
  EXPECT_NE(hull.sharedMaterials()[0], paint);
  EXPECT_TRUE(scene["Ship/Pirates"].activeSelf());
  // A second completion must not record the pirates' material as the original, or switching off
  // would leave the ship in their colour.
  boarding.Completed();  // again: the look stays the pirates'
  EXPECT_NE(hull.sharedMaterials()[0], paint);

  scene["Ship/Boarding"].SetActive(false);
  // Compares pointers: the hull gets back the very material it had, not a copy that looks alike.
  EXPECT_EQ(hull.sharedMaterials()[0], paint);
  EXPECT_FALSE(scene["Ship/Pirates"].activeSelf());
}

}  // namespace
}  // namespace game
