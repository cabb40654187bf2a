/*
 * Checks the weather switch and the storm's flashes through what they change: which effect objects
 * are active, the ambient light and the sky material. Switching the storm on starts a strike at
 * once; the strike spawns a bolt and a cloud flash, and the strobe turns the ambient light white
 * and back while working on its own copy of the sky. Light and sky live in the shared
 * RenderSettings, so the storm has to put them back when it is switched off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/testing/test_scene.h"
#include "game/world/rendering/dynamic_shared_materials_cache.h"
#include "game/world/weather/ambient_light_strobe.h"
#include "game/world/weather/thunder_storm.h"
#include "game/world/weather/weather_controller.h"

namespace game {
namespace {

using engine::TestScene;

TEST(WeatherControllerTest, SwitchesToOneWeatherAndLaysFogOverIt) {
  TestScene scene(R"(
- {name: Weather, components: [WeatherController: {thunderstormVFX: /Storm, snowVFX: /Snow,
                                                    clearVFX: /Clear, fogVFX: /Fog}]}
- {name: Storm}
- {name: Snow}
- {name: Clear}
- {name: Fog, active: false}
)");
  scene.Build();
  auto& weather = *scene["Weather"].GetComponent<WeatherController>();
  EXPECT_FALSE(scene["Storm"].activeSelf());
  EXPECT_FALSE(scene["Snow"].activeSelf());
  EXPECT_TRUE(scene["Clear"].activeSelf());
  // No ticks are run, so these calls have to take effect at once. Snow replaces the storm, fog is
  // added without replacing snow, and Clear below removes both.
  weather.SetWeather(WeatherType::Thunderstorm);
  weather.SetWeather(WeatherType::Snow);
  weather.SetWeather(WeatherType::Fog);
  EXPECT_TRUE(scene["Snow"].activeSelf());
  EXPECT_TRUE(scene["Fog"].activeSelf());
  EXPECT_FALSE(scene["Storm"].activeSelf());
  EXPECT_FALSE(scene["Clear"].activeSelf());
  weather.SetWeather(WeatherType::Clear);
  EXPECT_FALSE(scene["Fog"].activeSelf());
  EXPECT_TRUE(scene["Clear"].activeSelf());
}

// A storm in a small box whose strikes flash two or three times each.
constexpr const char* kStorm = R"(
- name: Storm
  active: false
  components:
    - SpawnPrefabsWithingBoundingBox: {}
    - BoxCollider: {isTrigger: true, size: [100, 0, 100]}
    - AmbientLightStrobe: {minCount: 2, maxCount: 4, duration: 0.1, minInterval: 0.1,
                           maxInterval: 0.1, ambientFlash: "#FFFFFF", skyBoxFlash: "#FFFFFF"}
    - ThunderStorm: {minInterval: 5, maxInterval: 5, lightingBoltPrefab: {template: Bolt},
                     cloudLightingPrefab: {template: CloudFlash}}
)";

// Prepares a calm light and sky while the storm is still inactive, so that the strobe meets them
// when a test switches it on. Both calm colours differ from white, which lets a test tell a flash
// from rest by comparing colours.
struct Storm {
  Storm() : scene(kStorm) {
    scene.AddTemplate("Bolt", "{name: Bolt}");
    scene.AddTemplate("CloudFlash", R"({name: CloudFlash, components: [AmbientLighStrobeStrobeVFX:
                                         {decalObject: Glow}], children: [{name: Glow}]})");
    scene.Build();
    asset = std::make_shared<engine::Material>("Sky", "Dusk");
    asset->SetColor("_color", calmSky);
    engine::RenderSettings::Active().skyMaterial = asset;
    engine::RenderSettings::Active().ambientSky = calm;
    strobe = scene["Storm"].GetComponent<AmbientLightStrobe>();
  }
  engine::Color Ambient() const { return engine::RenderSettings::Active().ambientSky; }

  TestScene scene;
  std::shared_ptr<engine::Material> asset;
  engine::Color calm{0.2f, 0.3f, 0.4f, 1};
  engine::Color calmSky{0.5f, 0.4f, 0.3f, 1};
  AmbientLightStrobe* strobe = nullptr;
};

TEST(ThunderStormTest, EachStrikeFlashesTwoOrThreeTimesOnACopyOfTheSkyAboveTheBolt) {
  Storm storm;
  int flashes = 0;
  bool wasLit = false;
  storm.scene["Storm"].SetActive(true);
  const engine::SceneObject* cloud = storm.scene.Find("CloudFlash");
  ASSERT_NE(cloud, nullptr);
  const engine::SceneObject* bolt = storm.scene.Find("Bolt");
  ASSERT_NE(bolt, nullptr);
  EXPECT_NEAR(cloud->position().y - bolt->position().y, 1000, 1e-3);
  EXPECT_NE(engine::RenderSettings::Active().skyMaterial, storm.asset);  // the strobe's copy
  // 120 ticks are 2 s, short of the 5 s between bolts, so the flashes counted belong to one
  // strike. At most 3 are expected because the maxCount of 4 is itself excluded.
  for (int tick = 0; tick < 120; ++tick) {
    const bool lit = storm.Ambient() == engine::Color::white;
    if (lit && !wasLit) ++flashes;
    wasLit = lit;
    if (!lit) EXPECT_EQ(storm.Ambient(), storm.calm);
    storm.scene.RunTicks(1);
  }
  EXPECT_GE(flashes, 2);
  EXPECT_LE(flashes, 3);
  EXPECT_EQ(storm.asset->GetColor("_color"), storm.calmSky);  // the asset is never flashed
}

TEST(ThunderStormTest, AStrikeOverAFlashReturnsToTheCalmLightNotTheFlash) {
  Storm storm;
  storm.scene["Storm"].SetActive(true);
  ASSERT_EQ(storm.Ambient(), engine::Color::white);
  storm.strobe->Strobe({0, 1000, 0});  // begins while the first strike is lit
  // If the second strike took the light it found as the one to return to, it would end on white.
  // The 1.5 s stay clear of the next bolt at 5 s.
  EXPECT_TRUE(storm.scene.Throughout(1.5f, [&] {
    return storm.Ambient() == engine::Color::white || storm.Ambient() == storm.calm;
  }));
  EXPECT_EQ(storm.Ambient(), storm.calm) << "both strikes are over before the next bolt";
}

TEST(ThunderStormTest, SwitchedOffMidFlashItPutsTheLightAndTheSkyBackOnce) {
  Storm storm;
  storm.scene["Storm"].SetActive(true);
  ASSERT_EQ(storm.Ambient(), engine::Color::white);
  storm.strobe->Strobe({0, 1000, 0});  // a second strike over the first
  storm.scene["Storm"].SetActive(false);
  // No tick runs after the switch-off, so light and sky must be back already, although two strikes
  // overlapped.
  EXPECT_EQ(storm.Ambient(), storm.calm);
  EXPECT_EQ(engine::RenderSettings::Active().skyMaterial, storm.asset);
  // The copy made for the storm must not stay behind in the cache once the storm is off.
  EXPECT_FALSE(DynamicSharedMaterialsCache::ExistsInCache(storm.asset));

  // A level's own sky copy is left alone.
  auto levelCopy = DynamicSharedMaterialsCache::CreateCached(storm.asset);
  // The copy is in place before the storm starts, so the strobe finds a cached material instead of
  // an asset, and must leave that very one in place in its calm colour.
  engine::RenderSettings::Active().skyMaterial = levelCopy;
  storm.scene["Storm"].SetActive(true);
  storm.scene["Storm"].Destroy();
  storm.scene.RunTicks(1);
  EXPECT_EQ(engine::RenderSettings::Active().skyMaterial, levelCopy);
  EXPECT_EQ(levelCopy->GetColor("_color"), storm.calmSky);
  EXPECT_EQ(storm.Ambient(), storm.calm);
}

}  // namespace
}  // namespace game
