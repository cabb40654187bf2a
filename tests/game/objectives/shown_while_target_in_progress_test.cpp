// The parts of a course's rings are seen only while each ring is the one to fly through.

#include "game/objectives/targets/shown_while_target_in_progress.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {
namespace {

using engine::TestScene;

// The rings run in sequence under the objective's control, so R2's turn comes when R1 is
// completed. Custom completion leaves that to the tests, which call Completed() themselves, and
// the zero delay lets the next ring start within the ticks they wait. Model and Opening are not
// marked inactive here, so their being hidden is the component's work.
constexpr const char* kCourse = R"(
  name: Course
  components:
    - PlayerObjective:
        objectiveTargets: [R1, R2]
        settings: {startTrigger: ExternalTrigger, targetRelationship: Sequence,
                   controlRelationship: ObjectiveControlsTargets,
                   delayBetweenTargetSwitching: 0}
  children:
    - name: R1
      components:
        - PlayerObjectiveTarget: {completionType: Custom, activationType: ExternalTrigger}
        - ShownWhileTargetInProgress: {parts: [Model, Opening]}
      children: [{name: Model}, {name: Opening}]
    - name: R2
      components:
        - PlayerObjectiveTarget: {completionType: Custom, activationType: ExternalTrigger}
        - ShownWhileTargetInProgress: {parts: [Model, Opening]}
      children: [{name: Model}, {name: Opening}]
)";

// Shown and Hidden are not opposites: a ring with Model on and Opening off is neither, so a
// half-switched ring fails whichever of the two is expected.
bool Shown(TestScene& scene, const char* ring) {
  const std::string at = std::string("Course/") + ring;
  return scene[at + "/Model"].active() && scene[at + "/Opening"].active();
}
bool Hidden(TestScene& scene, const char* ring) {
  const std::string at = std::string("Course/") + ring;
  return !scene[at + "/Model"].active() && !scene[at + "/Opening"].active();
}

TEST(ShownWhileTargetInProgress, OnlyTheRingToFlyThroughIsSeenFromBeforeTheCourseToItsEnd) {
  TestScene scene(kCourse);
  scene.RunTicks(1);
  EXPECT_TRUE(Hidden(scene, "R1") && Hidden(scene, "R2")) << "seen before the course began";

  scene["Course"].GetComponent<PlayerObjective>()->StartObjective();
  scene.RunTicks(1);
  EXPECT_TRUE(Shown(scene, "R1"));
  EXPECT_TRUE(Hidden(scene, "R2")) << "the next but one stood in the view";

  scene["Course/R1"].GetComponent<PlayerObjectiveTarget>()->Completed();
  // The end of R1 and the start of R2 must both show within these two ticks.
  scene.RunTicks(2);
  EXPECT_TRUE(Hidden(scene, "R1")) << "a ring flown stayed in the view";
  EXPECT_TRUE(Shown(scene, "R2"));

  scene["Course/R2"].GetComponent<PlayerObjectiveTarget>()->Completed();
  scene.RunTicks(2);
  EXPECT_TRUE(Hidden(scene, "R1") && Hidden(scene, "R2"));
}

TEST(ShownWhileTargetInProgress, ARingPutBackBeforeItsTurnIsHiddenAgain) {
  TestScene scene(kCourse);
  scene["Course"].GetComponent<PlayerObjective>()->StartObjective();
  scene.RunTicks(1);
  ASSERT_TRUE(Shown(scene, "R1"));
  // Reset takes R1 out of progress without completing it, so the parts must follow the state and
  // not just the completion. The ASSERT above matters, since a ring that had never been shown
  // would pass the check below too.
  scene["Course/R1"].GetComponent<PlayerObjectiveTarget>()->Reset();
  scene.RunTicks(1);
  EXPECT_TRUE(Hidden(scene, "R1"));
}

}  // namespace
}  // namespace game
