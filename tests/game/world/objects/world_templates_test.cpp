#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "engine/testing/test_scene.h"
#include "game/world/objects/destructible_object.h"

namespace game {
namespace {

// The authored practice target and iceberg in a level, shot until they break.
TEST(WorldTemplatesTest, TargetsAndIcebergsBreakUnderFireWithTheirEffects) {
  engine::TestScene scene(R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
- {name: Balloon, position: [0, 80, 0], template: World/TargetBalloon}
- {name: Berg, position: [500, 0, 0], template: World/Iceberg}
)");
  scene.Build();
  const engine::Ref<engine::SceneObject> balloonObject(&scene["Balloon"]);
  const engine::Ref<engine::SceneObject> bergObject(&scene["Berg"]);
  auto& balloon = *scene["Balloon"].GetComponent<DestructibleObject>();
  auto& berg = *scene["Berg"].GetComponent<DestructibleObject>();
  balloon.HitByProjectile(20);
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Balloon/Model"].active());
  balloon.HitByProjectile(20);
  for (int shot = 0; shot < 10; ++shot) berg.HitByProjectile(40);
  scene.RunSeconds(1);
  EXPECT_TRUE(!balloonObject || !balloonObject->active());  // gone, or back in its pool
  EXPECT_TRUE(!bergObject || !bergObject->active());
  EXPECT_NE(scene.Find("LevelObjects/VFX/ExplosionSmall"), nullptr);
  EXPECT_NE(scene.Find("LevelObjects/VFX/IceDebrisExplosion"), nullptr);
}

TEST(WorldTemplatesTest, TheStormDropsBoltsAndFlashesOnceSwitchedOn) {
  engine::TestScene scene(R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
- {name: Storm, template: World/Thunderstorm}
)");
  scene.Build();
  const engine::Color calm = engine::RenderSettings::Active().ambientSky;
  scene["Storm"].SetActive(true);
  EXPECT_NE(scene.Find("LevelObjects/VFX/LightningBolt"), nullptr);
  EXPECT_NE(engine::RenderSettings::Active().ambientSky, calm);
  scene.RunSeconds(1);
  EXPECT_EQ(engine::RenderSettings::Active().ambientSky, calm);
}

}  // namespace
}  // namespace game
