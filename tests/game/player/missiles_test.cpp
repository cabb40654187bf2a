// Missiles under their own thrust and the growing effects they leave.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/player/missiles/explosion_script.h"
#include "game/player/missiles/game_object_scale_script.h"
#include "game/player/missiles/missile_script.h"

namespace game {
namespace {

// Turning the missile 90 degrees about x points its thrust straight down, and with gravity off the
// thrust alone moves it. The sea box is 1 high and centred at y -10, so its top lies at -9.5.
struct Missiles : ::testing::Test {
  engine::TestScene scene{R"(
- name: Missile
  position: [0, 50, 0]
  rotation: [90, 0, 0]
  components:
    - RigidBody: {useGravity: false}
    - MissileScript: {_engineThrust: 200, damage: 30, defaultExplosion: {template: Blast}, groundExplosion: {template: Splash}}
- name: Sea
  tag: Ground
  position: [0, -10, 0]
  components: [BoxCollider: {size: [1000, 1, 1000]}]
)"};
  // The member exists for its side effect: the comma expression registers both templates and
  // yields true. It has to stay below scene, because members are initialised in declaration order.
  bool templates = (scene.AddTemplate("Blast", "{name: Blast}"),
                    scene.AddTemplate("Splash", "{name: Splash}"), true);
};

TEST_F(Missiles, AMissileThrustsDownIntoTheSeaAndBurstsWhereItHits) {
  // The Ground tag selects groundExplosion, so Splash appears and not Blast.
  ASSERT_TRUE(scene.Eventually(5, [&] { return scene.Find("Splash") != nullptr; }));
  EXPECT_NEAR(scene.Find("Splash")->position().y, -9.5f, 0.01f) << "the sea collider's top";
  scene.RunTicks(2);
  EXPECT_FALSE(scene.Find("Missile")) << "gone after the hit";
}

TEST_F(Missiles, AHullWithoutAParentEndsTheMissileAtOnceWithoutABlast) {
  // With the tag changed, the same box counts as an enemy hull, and it has no parent object.
  scene["Sea"].SetTag("Enemy");
  ASSERT_TRUE(scene.Eventually(5, [&] { return scene.Find("Missile") == nullptr; }));
  EXPECT_FALSE(scene.Find("Blast"));
}

// Spent starts at 5, already past its end size of 3, so the first tick removes it.
TEST(ExplosionScript, GrowsToItsEndSizeAndIsGoneAndOneAlreadyFullGoesAtOnce) {
  engine::TestScene scene(R"(
- name: Fireball
  components: [ExplosionScript: {startSize: 1, endSize: 10, velocity: 60}]
- name: Spent
  components: [ExplosionScript: {startSize: 5, endSize: 3, velocity: 60}]
)");
  scene.RunTicks(1);
  EXPECT_FALSE(scene.Find("Spent"));
  ASSERT_TRUE(scene.Find("Fireball"));
  float size = scene["Fireball"].localScale().x;
  EXPECT_GT(size, 1);
  // The lambda looks the fireball up by name at every check, so it must last this whole interval
  // without shrinking; the next check then allows 0.1 s more for it to vanish.
  EXPECT_TRUE(scene.Throughout(0.1f, [&] {
    const float now = scene["Fireball"].localScale().x;
    const bool grows = now >= size;
    size = now;
    return grows;
  }));
  EXPECT_TRUE(scene.Eventually(0.1f, [&] { return scene.Find("Fireball") == nullptr; }));
}

TEST(GameObjectScaleScript, StretchesAlongItsForwardAxisAndStartsAgain) {
  engine::TestScene scene(R"(
- name: Beam
  components: [GameObjectScaleScript: {startSize: 0, endSize: 0.5, velocity: 15}]
- name: Still
  components: [GameObjectScaleScript: {startSize: 0, endSize: 0.5, velocity: 0}]
)");
  scene.RunTicks(1);
  // One tick at velocity 15 adds 15 / 60 = 0.25 to the length, giving scale 1.25, and the object
  // moves forward by 6.5 times that growth.
  EXPECT_FLOAT_EQ(scene["Beam"].localScale().z, 1.25f);
  EXPECT_FLOAT_EQ(scene["Beam"].localPosition().z, 0.25f * 6.5f);
  scene.RunTicks(2);
  EXPECT_FLOAT_EQ(scene["Beam"].localScale().z, 1) << "reset at the end length";
  // Zero velocity never adds length, so the scale stays at 1.
  EXPECT_FLOAT_EQ(scene["Still"].localScale().z, 1);
}

}  // namespace
}  // namespace game
