#include <gtest/gtest.h>

#include <limits>

#include "engine/testing/test_scene.h"
#include "game/core/config/ql_config.h"
#include "game/devtools/testing/alpha_only_game_object.h"
#include "game/devtools/testing/apply_damage.h"

namespace game {
namespace {

TEST(AlphaOnlyGameObject, IsGoneOrSwitchedOffOutsideDeveloperBuilds) {
  engine::TestScene scene(R"(
    - {name: Removed, components: [AlphaOnlyGameObject: {}]}
    - {name: SwitchedOff, components: [AlphaOnlyGameObject: {disableDontDestroy: true}]}
  )");
  scene.RunTicks(1);
  if (QLConfig::DevelopmentBuild) {
    EXPECT_TRUE(scene["Removed"].active());
    EXPECT_TRUE(scene["SwitchedOff"].active());
  } else {
    EXPECT_EQ(scene.Find("Removed"), nullptr);
    EXPECT_FALSE(scene["SwitchedOff"].activeSelf());
  }
}

TEST(ApplyDamage, SpawnsItsTargetAtTheSpawnPointAndTakesZeroDamageAsTheMost) {
  engine::TestScene scene(R"(
    - name: Spawn
      position: [10, 0, 20]
    - name: Bench
      components:
        - ApplyDamage: {targetPrefab: {template: World/Buoy}, spawnpoint: /Spawn}
  )");
  scene.RunTicks(1);
  auto& bench = *scene["Bench"].GetComponent<ApplyDamage>();
  EXPECT_EQ(bench.damageAmount, std::numeric_limits<int>::max());
  engine::SceneObject* target = bench.target.TryGet();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->position(), glm::vec3(10, 0, 20));
  bench.Respawn();
  EXPECT_NE(bench.target.TryGet(), target) << "each respawn is a new target";
}

}  // namespace
}  // namespace game
