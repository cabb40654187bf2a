/*
 * Runs the wreck explosion components in small in-memory scenes and checks when debris starts to
 * move, where it goes and what a second enabling restores. Wreck writes the scene text and Blast
 * builds it, so most tests give only the component kind, the number of pieces and the fields that
 * matter to them. Those wrecks start inactive: a test fetches the component, activates the wreck
 * and then steps scene time before it measures. The shard test and the test without a camera write
 * their own scenes, because they need other hierarchies.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"
#include "game/world/explosions/controlled_physics_explosion.h"
#include "game/world/explosions/engine_rigid_body_explosion.h"
#include "game/world/explosions/physics_explosion.h"
#include "game/world/explosions/tween_explosion.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A wreck of `kind` with `pieces` debris pieces, each under its own positioned parent, a
// camera 100 to the south looking north, and a smoke puff to take from the pool.
std::string Wreck(const std::string& kind, int pieces, const std::string& fields) {
  std::string children;
  // Parents stand two units apart along x: three pieces give x = -3, -1 and 1. The offset is on
  // the parent, so the piece itself starts at local zero, which Moved relies on.
  for (int i = 0; i < pieces; ++i)
    children += "{name: P" + std::to_string(i) + ", position: [" + std::to_string(i * 2 - pieces) +
                ", 1, 0], children: [{name: Piece, components: [RigidBody: {useGravity: false}, "
                "BoxCollider]}]},";
  // The wreck is inactive so that playOnEnable fires when the test chooses. `fields` is pasted
  // inside the component's braces after a comma, so it must be bare `key: value` pairs.
  return R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -100], components: [Camera]}
- name: Wreck
  active: false
  components: [)" +
         kind + ": {explosionCenterLocator: Center, " + fields + R"(}]
  children: [{name: Center}, )" +
         children + R"(]
)";
}

struct Blast {
  Blast(const std::string& kind, int pieces, const std::string& fields)
      : scene(Wreck(kind, pieces, fields)) {
    // Added ahead of Build because the scene text may refer to the template by name.
    scene.AddTemplate("Smoke", "{name: Smoke}");
    scene.Build();
  }
  SceneObject& Piece(int i) { return scene["Wreck/P" + std::to_string(i) + "/Piece"]; }
  engine::RigidBody& Body(int i) { return *Piece(i).GetComponent<engine::RigidBody>(); }
  // A piece's local position is its distance flown, since it began at its parent's origin. No
  // starting poses need to be remembered, and drifts up to 0.01 don't count.
  int Moved(int pieces) {
    int moved = 0;
    for (int i = 0; i < pieces; ++i)
      if (glm::length(Piece(i).localPosition()) > 0.01f) ++moved;
    return moved;
  }
  TestScene scene;
};

TEST(ControlledPhysicsExplosionTest, ThrowsEveryPieceAfterItsDelayAndRestoresThemWhenEnabledAgain) {
  Blast blast("ControlledPhysicsExplosion", 3,
              "playOnEnable: true, vfxExplosionPrefab: {template: Smoke}, delayPhysics: 0.5, "
              "power: 20");
  auto& explosion = *blast.scene["Wreck"].GetComponent<ControlledPhysicsExplosion>();
  EXPECT_EQ(explosion.LevelObjectPoolRequirements().size(), 1u);
  EXPECT_EQ(explosion.LevelObjectPoolRequirements().size(), 1u) << "a second read pools no more";

  blast.scene["Wreck"].SetActive(true);
  ASSERT_NE(explosion.explosionInstance(), nullptr);
  EXPECT_TRUE(blast.Body(0).isKinematic);
  // The first check comes at 0.4 s, short of the 0.5 s delay, and the second at 0.9 s, well past
  // it.
  blast.scene.RunSeconds(0.4f);
  EXPECT_EQ(blast.Moved(3), 0);
  blast.scene.RunSeconds(0.5f);
  EXPECT_EQ(blast.Moved(3), 3);
  EXPECT_LT(blast.Piece(1).position().z, 0);  // toward the camera
  blast.scene.RunSeconds(0.2f);
  // The scene text switched gravity off for the pieces, so finding it on here is the explosion's
  // doing.
  EXPECT_TRUE(blast.Body(2).useGravity);

  // Enabling again must put the pieces back, freeze them and start the delay afresh; 0.6 s is then
  // enough to pass 0.5 s.
  blast.scene["Wreck"].SetActive(false);
  blast.scene["Wreck"].SetActive(true);
  EXPECT_EQ(blast.Moved(3), 0);
  EXPECT_TRUE(blast.Body(0).isKinematic);
  blast.scene.RunSeconds(0.6f);
  EXPECT_EQ(blast.Moved(3), 3);
}

TEST(ControlledPhysicsExplosionTest, WithoutPlayOnEnableWaitsForDetonateAndNeedsNoPool) {
  Blast blast("ControlledPhysicsExplosion", 2, "delayPhysics: 0");
  auto& explosion = *blast.scene["Wreck"].GetComponent<ControlledPhysicsExplosion>();
  EXPECT_TRUE(explosion.LevelObjectPoolRequirements().empty());
  blast.scene["Wreck"].SetActive(true);
  // With a delay of zero, a full second of stillness shows that the wreck is waiting for Detonate
  // and not for a timer.
  blast.scene.RunSeconds(1);
  EXPECT_EQ(blast.Moved(2), 0);
  explosion.Detonate();
  EXPECT_EQ(explosion.explosionInstance(), nullptr);
  blast.scene.RunSeconds(0.5f);
  EXPECT_EQ(blast.Moved(2), 2);
}

TEST(ControlledPhysicsExplosionTest, LetsGoOfItsEffectOnceThePoolHasTakenItBack) {
  Blast blast("ControlledPhysicsExplosion", 1,
              "playOnEnable: true, vfxExplosionPrefab: {template: Smoke}");
  auto& explosion = *blast.scene["Wreck"].GetComponent<ControlledPhysicsExplosion>();
  blast.scene["Wreck"].SetActive(true);
  SceneObject& smoke = *explosion.explosionInstance();
  // The effect was placed at the centre when it was taken; moving the centre shows that it is
  // followed from frame to frame.
  blast.scene["Wreck/Center"].SetPosition({5, 5, 5});
  blast.scene.RunTicks(1);
  EXPECT_EQ(smoke.position(), glm::vec3(5, 5, 5));

  smoke.SetActive(false);  // back in the pool ...
  // This tick lets the explosion see its effect inactive. If it still held the object afterwards,
  // the later ticks would drag the smoke back to (5, 5, 5).
  blast.scene.RunTicks(1);
  smoke.SetPosition({-40, 0, 0});  // ... and lent to another wreck
  smoke.SetActive(true);
  blast.scene.RunTicks(3);
  EXPECT_EQ(explosion.explosionInstance(), nullptr);
  EXPECT_EQ(smoke.position(), glm::vec3(-40, 0, 0));
}

TEST(EngineRigidBodyExplosionTest, PushesOnePieceEveryThreeFrames) {
  Blast blast("EngineRigidBodyExplosion", 10, "playOnEnable: true, delayPhysics: 0, power: 50");
  blast.scene["Wreck"].SetActive(true);
  // At 60 ticks a second this is 15 frames, so about five pieces at one per three frames; the
  // bounds accept four to seven. The next 0.3 s brings the total to 33 frames, enough for all ten.
  blast.scene.RunSeconds(0.25f);
  const int early = blast.Moved(10);
  EXPECT_GT(early, 3);
  EXPECT_LT(early, 8);
  blast.scene.RunSeconds(0.3f);
  EXPECT_EQ(blast.Moved(10), 10);
}

TEST(PhysicsExplosionTest, RestoresShardsToTheirPoseAndBlowsOutOnlyThoseWithABody) {
  TestScene scene(R"(
- name: Wreck
  active: false
  components: [PhysicsExplosion: {explosionCenterLocator: Center, playOnEnable: true,
                                  delayShatter: 0.2, enableColliderDelay: 0.2}]
  children:
    - {name: Center}
    - name: Plank
      position: [3, 0, 0]
      components:
        - RigidBody
        - BoxCollider
        - PhysicsExplosionShard: {initPhysicSettings: {isKinematic: true},
                                  inProgressSettings: {useGravity: true, enableCollision: true}}
    - {name: Sign, position: [0, 3, 0], components: [PhysicsExplosionShard]}
)");
  scene.Build();
  scene["Wreck"].SetActive(true);
  auto& plank = *scene["Wreck/Plank"].GetComponent<engine::RigidBody>();
  EXPECT_TRUE(plank.isKinematic);
  EXPECT_FALSE(scene["Wreck/Plank"].GetComponent<engine::BoxCollider>()->enabled());
  // Half a second outlasts both 0.2 s delays even if they run one after the other.
  scene.RunSeconds(0.5f);
  EXPECT_GT(scene["Wreck/Plank"].localPosition().x, 3.1f);  // outward from the centre
  EXPECT_TRUE(scene["Wreck/Plank"].GetComponent<engine::BoxCollider>()->enabled());
  // The sign has a shard component but no rigid body, so it must stay exactly where it was.
  EXPECT_EQ(scene["Wreck/Sign"].localPosition(), glm::vec3(0, 3, 0));

  scene["Wreck"].SetActive(false);
  scene["Wreck"].SetActive(true);
  EXPECT_EQ(scene["Wreck/Plank"].localPosition(), glm::vec3(3, 0, 0));
  // The pose alone isn't enough: leftover velocity would carry the plank off once it is released
  // again.
  EXPECT_EQ(plank.velocity(), glm::vec3(0));
}

TEST(TweenExplosionTest, WithNoDurationAPieceLandsOnItsTargetBehindTheCameraAndThenFalls) {
  Blast blast("TweenExplosion", 1,
              "playOnEnable: true, delayPhysics: 0.1, floatTweenDuration: 0, "
              "viewspaceSpread: [0.1, 0.1], behindCameraDistance: 5");
  blast.scene["Wreck"].SetActive(true);
  auto& explosion = *blast.scene["Wreck"].GetComponent<TweenExplosion>();
  // The steps are pinned to single ticks from here: released without gravity, then on the target
  // still without gravity, then falling one tick later.
  ASSERT_TRUE(blast.scene.Eventually(0.2f, [&] { return !blast.Body(0).isKinematic; }));
  EXPECT_FALSE(blast.Body(0).useGravity);
  blast.scene.RunTicks(1);
  const glm::vec3 target = explosion.GetShardTargetPos(0);
  EXPECT_NEAR(target.z, -105, 1e-3);  // the plane 5 behind the camera
  EXPECT_TRUE(TweenExplosion::Vector3AlmostEqual(blast.Piece(0).position(), target, 0.001f));
  EXPECT_FALSE(blast.Body(0).useGravity);
  blast.scene.RunTicks(1);
  EXPECT_TRUE(blast.Body(0).useGravity);
}

TEST(TweenExplosionTest, WithoutACameraNothingFlies) {
  TestScene scene(R"(
- name: Wreck
  components: [TweenExplosion: {playOnEnable: true, delayPhysics: 0}]
  children: [{name: P, children: [{name: Piece, components: [RigidBody, BoxCollider]}]}]
)");
  scene.Build();
  // The wreck is active from the start and its delay is zero, so only the lack of a camera can
  // keep the piece frozen this long.
  scene.RunSeconds(0.5f);
  EXPECT_TRUE(scene["Wreck/P/Piece"].GetComponent<engine::RigidBody>()->isKinematic);
}

}  // namespace
}  // namespace game
