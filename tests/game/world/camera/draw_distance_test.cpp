/*
 * Checks that height, fog and per-layer settings end up in a camera's far plane and cull
 * distances. The tests build a scene from text, change an input and read the camera back. Height
 * is applied on a tick, so the first test runs one after each move. Fog and layer settings are
 * read right after SetActive with no tick between, so they must be written during activation.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/testing/test_scene.h"
#include "game/world/camera/fog_based_draw_distance.h"
#include "game/world/camera/height_based_draw_distance.h"
#include "game/world/camera/layer_based_culling_distance.h"

namespace game {
namespace {

using engine::TestScene;

TEST(DrawDistanceTest, HeightOpensTheViewBetweenItsThresholds) {
  TestScene scene(R"(
- name: Camera
  position: [0, 750, 0]
  components: [Camera: {farClip: 20000}, HeightBasedDrawDistance: {}]
)");
  engine::Camera& camera = *scene["Camera"].GetComponent<engine::Camera>();
  scene.RunTicks(1);
  // The blend is linear: 750 gives half of the way up, 20000 + 0.5 × (1000000 - 20000) = 510000.
  EXPECT_FLOAT_EQ(camera.farClip, 510000);
  scene["Camera"].SetPosition({0, 200, 0});
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(camera.farClip, 20000);
  scene["Camera"].SetPosition({0, 5000, 0});
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(camera.farClip, 1000000);
}

TEST(DrawDistanceTest, FogAndLayerSettingsWriteTheCameraWhenEnabled) {
  TestScene scene(R"(
- name: Camera
  active: false
  components:
    - Camera: {farClip: 20000}
    - FogBasedDrawDistance
    - LayerBasedCullingDistance: {settings: [{layerNr: 4, farCliplane: 800},
                                             {layerNr: 9, farCliplane: 300},
                                             {layerNr: 4, farCliplane: 1200}]}
)");
  scene.Build();  // the active scene's settings
  engine::Fog& fog = engine::RenderSettings::Active().fog;
  fog.mode = engine::FogMode::ExponentialSquared;
  fog.density = 0.001f;
  scene["Camera"].SetActive(true);
  engine::Camera& camera = *scene["Camera"].GetComponent<engine::Camera>();
  // With density 0.001, density × distance is about 2.503, and exp(-2.503²) leaves roughly 0.0019
  // of the light at that distance.
  EXPECT_NEAR(camera.farClip, 2503.1784f, 1e-2);
  // Layer 4 is listed twice and the later entry wins; layer 5 is not listed and reads 0.
  EXPECT_FLOAT_EQ(camera.CullDistance(4), 1200);
  EXPECT_FLOAT_EQ(camera.CullDistance(9), 300);
  EXPECT_FLOAT_EQ(camera.CullDistance(5), 0);

  // Fog of no density sets no limit, so the plane stays where it was.
  scene["Camera"].SetActive(false);
  fog.mode = engine::FogMode::Exponential;
  fog.density = 0;
  scene["Camera"].SetActive(true);
  EXPECT_NEAR(camera.farClip, 2503.1784f, 1e-2);
}

}  // namespace
}  // namespace game
