// The boarding skiff as the game ships it, under the helicopter's gun: its target volume takes
// the rounds, which pass through triggers, and the skiff loses health.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/player/weapons/weapon_launcher.h"

namespace game {
namespace {

TEST(SkiffTemplate, TakesTheGunsRoundsOnItsTargetVolume) {
  engine::TestScene scene(R"(
    - name: Gun
      position: [0, 3, 0]
      components:
        - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 0, projectileSpeed: 900,
                           projectileType: {template: Player/Round}}
    - {name: Skiff, template: Enemies/Boats/Boarding/Skiff, position: [0, 0, 300]}
  )");
  scene.Build();
  auto* skiff = scene["Skiff"].GetComponent<EnemyBaseClass>();
  ASSERT_NE(skiff, nullptr);
  const int full = skiff->currentHealthPoints;
  ASSERT_GT(full, 0);
  auto* gun = scene["Gun"].GetComponent<WeaponLauncher>();
  gun->FireButtonPress(true, nullptr);
  scene.RunTicks(5);
  gun->FireButtonPress(false, nullptr);
  EXPECT_TRUE(scene.Eventually(1, [&] { return skiff->currentHealthPoints < full; }));
}

}  // namespace
}  // namespace game
