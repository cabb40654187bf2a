/*
 * Checks two pieces of shared rendering state: the static cache that maps a shared material to its
 * one copy, and the active RenderSettings that a level's components write. The cache can be asked
 * from either side, by shared material or by copy. The settings test installs its sky before
 * building the scene, lets two ticks pass, and then reads the global settings and the sun's
 * direction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/testing/test_scene.h"
#include "game/world/rendering/dynamic_shared_materials_cache.h"
#include "game/world/rendering/render_settings_component.h"
#include "game/world/rendering/skybox_sun_settings.h"

namespace game {
namespace {

using Cache = DynamicSharedMaterialsCache;

TEST(DynamicSharedMaterialsCacheTest, KeepsOneNumberedCopyPerSharedMaterial) {
  auto sky = std::make_shared<engine::Material>("Sky", "Dusk");
  auto sea = std::make_shared<engine::Material>("Sea", "Fjord");
  auto copy = Cache::CreateCached(sky);
  // The numbers are expected to start at 0 and rise by one per new copy, so the cache must not
  // have numbered a copy before this point.
  EXPECT_EQ(copy->name(), "Dusk(Cached) ID#0");
  EXPECT_EQ(Cache::CreateCached(sea)->name(), "Fjord(Cached) ID#1");
  EXPECT_EQ(Cache::CreateCached(sky), copy);  // already there
  EXPECT_TRUE(Cache::ExistsInCache(sky));
  EXPECT_TRUE(Cache::MaterialInstanceIsCached(copy));
  // A copy handed in is returned as it is, not copied a second time.
  EXPECT_EQ(Cache::GetCached(copy), copy);
  EXPECT_EQ(Cache::GetShared(copy), sky);

  // This drops the test's handle to the sea material. The size of 1 that follows shows that the
  // cache does not keep a shared material alive and does not count the entry of a dead one.
  sea.reset();  // the level that loaded it is gone
  EXPECT_EQ(Cache::size(), 1u);
  Cache::RemoveFromCache(copy);  // not a shared material: ignored
  EXPECT_TRUE(Cache::ExistsInCache(sky));
  Cache::RemoveFromCache(sky);
  EXPECT_FALSE(Cache::ExistsInCache(sky));
}

TEST(RenderSettingsComponentTest, WritesTheLevelsLookOnceItsSceneIsActiveAndPlacesTheSun) {
  engine::TestScene scene(R"(
name: Look
components:
  - RenderSettingsComponent: {fog: true, fogMode: Linear, linearFogStart: 100, linearFogEnd: 5000,
                              fogColor: "#9FB8C8", ambientLight: "#6F8FB0", haloStrength: 0.8,
                              flareStrength: 0.2}
  - SkyboxSunSettings: {direction: 90, elevation: 30, sunSize: 0.05}
)");
  auto sky = std::make_shared<engine::Material>("Sky", "Dawn");
  sky->SetVector("_SunPosition", glm::vec4(0));
  engine::RenderSettings::Active().skyMaterial = sky;
  scene.Build();
  scene.RunTicks(2);
  const engine::RenderSettings& settings = engine::RenderSettings::Active();
  EXPECT_TRUE(settings.fog.enabled);
  EXPECT_EQ(settings.fog.mode, engine::FogMode::Linear);
  EXPECT_FLOAT_EQ(settings.fog.end, 5000);
  // The single authored ambientLight colour reaches both the ground and the sky term.
  EXPECT_EQ(settings.ambientGround, settings.ambientSky);
  EXPECT_FLOAT_EQ(settings.halo, 0.8f);
  EXPECT_EQ(RenderSettingsComponent::instance.TryGet(),
            scene["Look"].GetComponent<RenderSettingsComponent>());

  const glm::vec3 sun = scene["Look"].GetComponent<SkyboxSunSettings>()->SunPos();
  EXPECT_NEAR(sun.x, 0, 1e-5);
  // An elevation of 30 degrees gives y = sin 30 = 0.5 and leaves cos 30 = 0.866 for the horizontal
  // part. A direction of 90 degrees puts that whole part on z, so x is 0.
  EXPECT_NEAR(sun.y, 0.5f, 1e-5);
  EXPECT_NEAR(sun.z, std::sqrt(3.0f) / 2, 1e-5);
}

}  // namespace
}  // namespace game
