/*
 * Exercises how ParentGameObject moves an object under a parent found by name, and back to a pool.
 * The first two tests use the External mode and call Parent() by hand, while the third lets
 * enabling and the OnDestroy message drive the moves. Position, scale and parent are compared
 * after each move, because the new parent has its own offset and scale.
 */
#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/world/scene/parent_game_object.h"

namespace game {
namespace {

using engine::TestScene;

// The parent's offset of 100 and scale of 2 make the two placement modes give different results.
// The crate starts at (0, 2, 30) in the world, its own height added to the ship's z.
constexpr const char* kScene = R"(
- {name: LevelObjects, position: [100, 0, 0], scale: [2, 2, 2]}
- {name: Pool, position: [-50, 0, 0]}
- name: Ship
  position: [0, 0, 30]
  children:
    - name: Crate
      position: [0, 2, 0]
      components:
        - ParentGameObject: {parentingMode: External, parentName: LevelObjects, poolParentName: Pool}
)";

TEST(ParentGameObjectTest, ParentKeepsTheWorldPlacementOrWritesItAsTheLocalPosition) {
  for (bool restorePosition : {false, true}) {
    SCOPED_TRACE(restorePosition ? "restorePosition" : "world placement");
    TestScene scene(kScene);
    engine::SceneObject& crate = scene["Ship/Crate"];
    auto& parenting = *crate.GetComponent<ParentGameObject>();
    parenting.restorePosition = restorePosition;
    parenting.Parent();
    EXPECT_EQ(crate.parent(), &scene["LevelObjects"]);
    // The local scale stays 1 under a parent scaled by 2, so the crate doubles in world size.
    // Keeping its size would have needed 0.5.
    EXPECT_EQ(crate.localScale(), glm::vec3(1));  // the scale it had, not one halved to keep size
    if (restorePosition) {
      // The old world position is written unchanged as the local one, which puts the crate at
      // (100, 4, 60) in the world.
      EXPECT_EQ(crate.localPosition(), glm::vec3(0, 2, 30));
    } else {
      EXPECT_NEAR(crate.position().x, 0, 1e-4);
      EXPECT_NEAR(crate.position().z, 30, 1e-4);
    }
  }
}

TEST(ParentGameObjectTest, AMissingParentIsReportedAndTheObjectStays) {
  TestScene scene(kScene);
  engine::SceneObject& crate = scene["Ship/Crate"];
  auto& parenting = *crate.GetComponent<ParentGameObject>();
  // Set before the crate is cloned, so the copy looks for "Harbour" too, as the expected message
  // shows.
  parenting.parentName = "Harbour";
  scene["LevelObjects"].SetName("Elsewhere");
  // It found "LevelObjects" when it woke, under its old name; a fresh copy has not.
  engine::SceneObject& copy = scene.world().Instantiate(crate);
  // A scale other than the authored 1 would reveal a reset on the failing path.
  copy.SetLocalScale(glm::vec3(3));
  const glm::vec3 before = copy.position();
  // The expectation has to be registered before the call that logs the error.
  engine::ExpectErrorLog("Crate(ParentGameObject.OnEnable(): Cant find Parent : Harbour");
  copy.GetComponent<ParentGameObject>()->Parent();
  EXPECT_EQ(copy.parent(), nullptr);
  EXPECT_EQ(copy.position(), before);
  EXPECT_EQ(copy.localScale(), glm::vec3(3));
}

TEST(ParentGameObjectTest, ReparentsOnEnableByModeAndGoesBackToThePoolWhenSentOnDestroy) {
  TestScene scene(R"(
- {name: LevelObjects}
- {name: Pool}
- name: Crate
  active: false
  components:
    - ParentGameObject: {parentingMode: Both, parentName: LevelObjects, poolParentName: Pool}
- name: Nameless
  active: false
  components: [ParentGameObject: {}]
)");
  scene["Crate"].SetActive(true);
  EXPECT_EQ(scene["LevelObjects/Crate"].name(), "Crate");
  engine::SceneObject& crate = scene["LevelObjects/Crate"];
  // Send delivers the message without destroying the crate, so the reference can still be used to
  // see where it went.
  crate.Send("OnDestroy");
  EXPECT_EQ(crate.parent(), &scene["Pool"]);

  scene["Nameless"].SetActive(true);  // no name: nothing to do, nothing to report
  EXPECT_EQ(scene["Nameless"].parent(), nullptr);
}

}  // namespace
}  // namespace game
