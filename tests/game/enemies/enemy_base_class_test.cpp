/*
 * Hits, disables, revives and sinks single enemies and checks their health, events, spawned
 * objects and removal. Boat builds the scene, registers the Bang and Crate templates and counts
 * destruction events from the start, while Count() tells how many instances a destruction has left
 * among the scene's roots. Some tests give the enemy a destruction sequence of one second, so that
 * they can act between the kill and the end of that life.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/base/basic_enemy.h"
#include "game/enemies/base/flash_hit.h"
#include "game/progress/scoring/game_play_stats_script.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A boat with a nested target volume, an explosion and one object that it leaves behind.
std::string BoatScene(const std::string& enemy, const std::string& more) {
  // The first argument becomes the fields of BasicEnemy, and the second lands in the same
  // component list after FlashHit, so its lines need the list's four-space indentation. Volume and
  // Hidden share layer 15, but only Volume is active; Deck is active on another layer.
  return R"(
- name: Boat
  position: [5, 0, 7]
  components:
    - BasicEnemy: )" +
         enemy + R"(
    - FlashHit: {}
)" + more +
         R"(
  children:
    - name: Hull
      children: [{name: Volume, layer: 15}]
    - {name: Hidden, layer: 15, active: false}
    - {name: Deck, layer: 3}
)";
}

struct Boat {
  // The default drop list ends in a null entry, so the tests that use it also check that an empty
  // entry does not disturb the destruction.
  explicit Boat(const std::string& fields =
                    "{healthPoints: 30, onDestructionExplosion: {template: Bang}, "
                    "onDestructionSpawnedObjects: [{template: Crate}, null]}",
                const std::string& more = "")
      : scene(BoatScene(fields, more)) {
    scene.AddTemplate("Bang", "name: Bang");
    scene.AddTemplate("Crate", "name: Crate");
    scene.Build();
    enemy = scene["Boat"].GetComponent<BasicEnemy>();
    enemy->OnEnemyBeingDestroyed.Add(enemy, [this](SceneObject*) { ++destroyedEvents; });
  }
  // Looks at roots only and leaves out those already marked for destruction, which can still be in
  // the list.
  int Count(const char* name) {
    int n = 0;
    for (SceneObject* root : scene.scene()->roots())
      if (root->name() == name && !root->destroying()) ++n;
    return n;
  }
  TestScene scene;
  BasicEnemy* enemy = nullptr;
  int destroyedEvents = 0;
};

TEST(EnemyBaseClass, FindsItsActiveTargetVolumesAndHidesThemWhenNotTargetable) {
  Boat boat("{healthPoints: 30, targetingAndDestruction: false}");
  // One out of three candidates: Hidden is inactive and Deck is on the wrong layer.
  ASSERT_EQ(boat.enemy->targetVolumes.size(), 1u);
  EXPECT_EQ(boat.enemy->targetVolumes[0].TryGet(), &boat.scene["Boat/Hull/Volume"]);
  EXPECT_FALSE(boat.scene["Boat/Hull/Volume"].activeSelf());
  EXPECT_FALSE(boat.scene["Boat"].GetComponent<FlashHit>()->enabled());

  boat.enemy->EnableTargetingAndDestruction();
  EXPECT_TRUE(boat.scene["Boat/Hull/Volume"].activeSelf());
  EXPECT_TRUE(boat.scene["Boat"].GetComponent<FlashHit>()->enabled());
}

TEST(EnemyBaseClass, ShotsMissAnUntargetableEnemyButCollisionsStillDestroyIt) {
  Boat boat("{healthPoints: 30, targetingAndDestruction: false}");
  boat.enemy->HitByProjectile(100);
  EXPECT_EQ(boat.enemy->currentHealthPoints, 30);
  // A collision ignores the targeting switch. It takes exactly the 30 points that the shot of 100
  // left untouched.
  boat.enemy->HitByCollision(30);
  EXPECT_EQ(boat.enemy->currentHealthPoints, 0);
  EXPECT_TRUE(boat.enemy->hasBeenDestroyed());
  EXPECT_EQ(boat.destroyedEvents, 1);
  boat.scene.RunTicks(1);
  EXPECT_EQ(boat.scene.Find("Boat"), nullptr);
}

TEST(EnemyBaseClass, ExplodesAndDropsOncePerLifeHoweverOftenItIsHit) {
  Boat boat;
  int anyDestroyed = 0;
  // This event is static and shared by all enemies, so the count of 1 relies on the scene holding
  // a single one.
  EnemyBaseClass::OnAnEnemyHasBeenDestroyed.Add(boat.enemy, [&](SceneObject*) { ++anyDestroyed; });
  boat.enemy->HitByProjectile(10);
  EXPECT_FALSE(boat.enemy->hasBeenDestroyed());
  boat.enemy->HitByProjectile(20);  // exactly 0 is a kill
  // Health is already 30 - 10 - 20 = 0. No tick has run since, so the object still exists and
  // takes these hits, which must not raise the events or spawn anything again.
  boat.enemy->HitByProjectile(20);
  boat.enemy->HitByCollision(20);
  EXPECT_EQ(boat.destroyedEvents, 1);
  EXPECT_EQ(anyDestroyed, 1);
  EXPECT_EQ(boat.Count("Bang"), 1);
  EXPECT_EQ(boat.Count("Crate"), 1);
  EXPECT_EQ(boat.scene["Bang"].position(), glm::vec3(5, 0, 7));
  boat.scene.RunTicks(1);
  EXPECT_EQ(boat.scene.Find("Boat"), nullptr);
}

// A shot into an enemy that a collision has already destroyed, while it waits to be removed,
// reports the kill; the destruction itself still happens once.
TEST(EnemyBaseClass, AShotAfterACollisionKillReportsTheKillWithoutASecondDestruction) {
  // The sequence of one second keeps the boat in the scene after the collision has destroyed it,
  // so that the shots still have something to hit.
  Boat boat(
      "{healthPoints: 30, destructionSequenceDuration: 1, "
      "onDestructionExplosion: {template: Bang}}",
      "    - GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true, "
      "baseScoreValue: 10}");
  int kills = 0;
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(boat.enemy,
                                                     [&](GamePlayStatsScript*) { ++kills; });
  boat.enemy->HitByCollision(30);
  // A collision kill is not reported as the player's; the first shot afterwards makes it so, and
  // the second adds nothing.
  EXPECT_EQ(kills, 0);
  boat.enemy->HitByProjectile(5);
  boat.enemy->HitByProjectile(5);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(boat.destroyedEvents, 1);
  EXPECT_EQ(boat.Count("Bang"), 1);
}

TEST(EnemyBaseClass, CompoundPartsEndInactiveAndStartTheirNextLifeWhole) {
  Boat boat("{healthPoints: 30, isCompoundEnemy: true, destructionSequenceDuration: 1}");
  SceneObject& part = boat.scene["Boat"];
  boat.enemy->HitByProjectile(40);
  // The two runs straddle the sequence of one second: at 0.9 seconds the part is still active, at
  // 1.1 it is not. As a compound part it is switched off and stays in the scene, which lets it be
  // revived below.
  boat.scene.RunSeconds(0.9f);
  EXPECT_TRUE(part.activeSelf());
  boat.scene.RunSeconds(0.2f);
  EXPECT_FALSE(part.activeSelf());

  // The next life: full health, and destroyed again by its own killing hit.
  part.SetActive(true);
  EXPECT_EQ(boat.enemy->currentHealthPoints, 30);
  EXPECT_FALSE(boat.enemy->hasBeenDestroyed());
  // Healing is capped: 30 + 50 stays at 30, so the hit of 30 that follows is still a kill.
  boat.enemy->IncreaseHealth(50);
  EXPECT_EQ(boat.enemy->currentHealthPoints, 30);
  boat.enemy->HitByProjectile(30);
  // The counter runs across both lives, one event for each.
  EXPECT_EQ(boat.destroyedEvents, 2);
  boat.scene.RunSeconds(1.1f);
  EXPECT_FALSE(part.activeSelf());
}

TEST(EnemyBaseClass, AnEnemyDestroyedWhileInactiveRaisesItsEventsButStays) {
  Boat boat;
  SceneObject& hull = boat.scene["Boat"];
  // Switched off before the hit. The event and the explosion come at once, without a tick, but the
  // boat is still there two ticks later.
  hull.SetActive(false);
  boat.enemy->HitByCollision(30);
  EXPECT_EQ(boat.destroyedEvents, 1);
  EXPECT_EQ(boat.Count("Bang"), 1);
  boat.scene.RunTicks(2);
  EXPECT_NE(boat.scene.Find("Boat"), nullptr);
}

TEST(FlashHit, FlashesForEightFramesOnceAtATimeAndGivesTheMaterialsBack) {
  Boat boat;
  // The renderer is added after the scene was built, so FlashHit has to pick it up by the first
  // flash.
  auto& renderer = boat.scene["Boat"].AddComponent<engine::ModelRenderer>();
  auto own = std::make_shared<engine::Material>("Lit", "Paint");
  renderer.SetMesh(engine::Mesh::Cube(), own);
  auto& flash = *boat.scene["Boat"].GetComponent<FlashHit>();

  flash.FlashMe();
  EXPECT_TRUE(flash.flashInProcess);
  EXPECT_NE(renderer.sharedMaterials()[0], own);
  boat.scene.RunTicks(4);
  flash.FlashMe();  // does not extend the flash
  // Nine ticks in all, one more than the flash lasts. Had the second call restarted it at tick 4,
  // it would run to tick 12 and still be on here.
  boat.scene.RunTicks(5);
  EXPECT_FALSE(flash.flashInProcess);
  EXPECT_EQ(renderer.sharedMaterials()[0], own);

  // Disabled in the middle of a flash: the look comes back and the next hit flashes again.
  flash.FlashMe();
  flash.SetEnabled(false);
  EXPECT_EQ(renderer.sharedMaterials()[0], own);
  // Disabling also drops the initialized state, so the next flash gathers the meshes again; the
  // size of 1 below shows that the list does not grow by repetition.
  EXPECT_FALSE(flash.initialized());
  flash.SetEnabled(true);
  flash.FlashMe();
  EXPECT_TRUE(flash.flashInProcess);
  EXPECT_EQ(flash.meshesToFlash.size(), 1u);
}

TEST(DestroyEnemyIfBelowSurfaceHack, RemovesAnEnemyThatSinksBelowTheThreshold) {
  TestScene scene(R"(
- name: Wreck
  components: [BasicEnemy: {healthPoints: 30}, DestroyEnemyIfBelowSurfaceHack: {}]
)");
  // Heights -24 and -26 bracket the threshold: the wreck survives the first and is removed at the
  // second.
  scene["Wreck"].SetPosition({0, -24, 0});
  scene.RunTicks(2);
  ASSERT_NE(scene.Find("Wreck"), nullptr);
  scene["Wreck"].SetPosition({0, -26, 0});
  scene.RunTicks(2);
  EXPECT_EQ(scene.Find("Wreck"), nullptr);
}

}  // namespace
}  // namespace game
