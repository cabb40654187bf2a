/*
 * Builds a gunboat compound from text, hits its parts and checks when the hull can be destroyed,
 * when Smoke comes on and when the whole boat leaves the scene. Each test passes Gunboat() a
 * variant of the turret list and reaches the parts through Part(), which looks them up by path at
 * each call. The tests run a tick before they look for a removal or for a destroyed turret going
 * inactive.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_scene.h"
#include "game/enemies/base/basic_enemy.h"
#include "game/enemies/base/compound_enemy.h"

namespace game {
namespace {

using engine::TestScene;

// A gunboat whose hull is shielded by two turrets; its parts are siblings under the compound.
std::string Gunboat(const std::string& subEnemies) {
  // The argument is spliced into the middle of the component's fields, so a non-empty one must end
  // in a comma; an empty one leaves the field out altogether.
  return R"(
name: Gunboat
components:
  - CompoundEnemy: {hierarchicalDestruction: true, topLevelEnemy: Hull, )" +
         subEnemies + R"(activateWithTopLevelEnemy: [Smoke]}
children:
  - name: Hull
    components: [BasicEnemy: {healthPoints: 50, isCompoundEnemy: true}]
  - name: TurretA
    components: [BasicEnemy: {healthPoints: 10, isCompoundEnemy: true}]
  - name: TurretB
    components: [BasicEnemy: {healthPoints: 10, isCompoundEnemy: true}]
  - {name: Smoke, active: false}
)";
}

BasicEnemy& Part(TestScene& scene, const char* name) {
  return *scene[std::string("Gunboat/") + name].GetComponent<BasicEnemy>();
}

TEST(CompoundEnemy, ShieldsItsHullUntilEveryTurretIsDownThenGoesAsOne) {
  TestScene scene(Gunboat("subEnemies: [TurretA, TurretB], "));
  // Twice the hull's 50 health, so only the shield can account for its survival.
  Part(scene, "Hull").HitByProjectile(100);
  Part(scene, "TurretA").HitByProjectile(10);
  EXPECT_FALSE(Part(scene, "Hull").hasBeenDestroyed());
  EXPECT_FALSE(scene["Gunboat/Smoke"].activeSelf());

  Part(scene, "TurretB").HitByProjectile(10);
  EXPECT_TRUE(scene["Gunboat/Smoke"].activeSelf());
  Part(scene, "Hull").HitByProjectile(50);
  scene.RunTicks(1);
  EXPECT_EQ(scene.Find("Gunboat"), nullptr);
}

TEST(CompoundEnemy, AnEmptyListKeepsTheHullShieldedAndNoListExposesIt) {
  {
    TestScene scene(Gunboat("subEnemies: [], "));
    Part(scene, "Hull").HitByProjectile(100);
    EXPECT_FALSE(Part(scene, "Hull").hasBeenDestroyed());
  }
  {
    TestScene scene(Gunboat(""));
    Part(scene, "Hull").HitByProjectile(100);
    EXPECT_TRUE(Part(scene, "Hull").hasBeenDestroyed());
  }
}

TEST(CompoundEnemy, StartsEachUseAfreshWhenItComesBack) {
  TestScene scene(Gunboat("subEnemies: [TurretA, TurretB], "));
  auto& compound = *scene["Gunboat"].GetComponent<CompoundEnemy>();
  Part(scene, "TurretA").HitByProjectile(10);
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Gunboat/TurretA"].activeSelf());

  // Switching off empties the list of active turrets; switching on refills it with both, including
  // the one destroyed before.
  scene["Gunboat"].SetActive(false);
  EXPECT_TRUE(compound.activeSubEnemies().empty());
  scene["Gunboat"].SetActive(true);
  EXPECT_TRUE(scene["Gunboat/TurretA"].activeSelf());
  EXPECT_EQ(compound.activeSubEnemies().size(), 2u);
  EXPECT_FALSE(scene["Gunboat/Smoke"].activeSelf());
  // TurretA has to fall a second time, because its earlier loss must not count in this use.
  Part(scene, "TurretA").HitByProjectile(10);
  Part(scene, "TurretB").HitByProjectile(10);
  Part(scene, "Hull").HitByProjectile(50);
  scene.RunTicks(1);
  EXPECT_EQ(scene.Find("Gunboat"), nullptr);
}

}  // namespace
}  // namespace game
