/*
 * Loads small scenes written as YAML text and checks that render settings and component fields
 * arrive with the values given, and that a field left out keeps its default. The second test also
 * resolves a model by its content path and looks at the loaded result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"

namespace engine {
namespace {

TEST(RenderSettings, AScenesRenderBlockFillsItsSettings) {
  TestScene scene(R"(
    roots: [{name: Buoy}]
    render:
      fog: {mode: ExponentialSquared, density: 0.01, color: "#A8B8C8"}
      ambientSky: "#102030"
      sky: {stars: 1, aurora: 0.5}
  )");
  ASSERT_TRUE(scene.loaded());
  RenderSettings& settings = scene.scene()->Settings<RenderSettings>();
  EXPECT_EQ(settings.fog.mode, FogMode::ExponentialSquared);
  EXPECT_EQ(settings.fog.density, 0.01f);
  // Compared with the result of the same hex parser, so the check can ask for equality without a
  // tolerance.
  EXPECT_EQ(settings.fog.color, *Color::TryParseHex("#A8B8C8"));
  EXPECT_EQ(settings.ambientSky, *Color::TryParseHex("#102030"));
  EXPECT_EQ(settings.sky.aurora, 0.5f);
  EXPECT_EQ(settings.fog.start, Fog{}.start);  // left out: the default
}

TEST(RenderContent, ComponentsReadTheirFieldsFromAScene) {
  // Has to come before the scene is loaded, because pickups/credits is looked up in this folder.
  SetContentFolder(GameContentFolder());
  TestScene scene(R"(
    roots:
      - name: Camera
        tag: MainCamera
        components:
          - Camera: {fieldOfView: 50, farClip: 1000000, clear: DepthOnly,
                     viewport: {x: 0, y: 0, width: 0.5, height: 1},
                     layerCullDistances: [0, 0, 0, 400]}
      - name: Credits
        position: [0, 10, 0]
        components: [ModelRenderer: {model: pickups/credits, opacity: 0.5}]
  )");
  ASSERT_TRUE(scene.loaded());
  Camera* camera = Camera::main();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->fieldOfView, 50);
  EXPECT_EQ(camera->farClip, 1.0e6f);
  EXPECT_EQ(camera->clear, ClearMode::DepthOnly);
  EXPECT_EQ(camera->viewport.width, 0.5f);
  // The list is indexed by layer: its fourth entry belongs to layer 3.
  EXPECT_EQ(camera->CullDistance(3), 400);
  ModelRenderer& model = *scene["Credits"].GetComponent<ModelRenderer>();
  ASSERT_TRUE(model.currentModel());
  EXPECT_TRUE(std::ranges::any_of(model.currentModel()->nodes(),
                                  [](const Model::Node& node) { return node.name == "emblem"; }));
  const Bounds box = model.worldBounds();
  EXPECT_GT(box.extents.y, 0);
  // The model's middle need not be its origin, so the centre may lie off y = 10 by up to its half
  // height and one unit more.
  EXPECT_NEAR(box.center.y, 10, box.extents.y + 1);
}

TEST(RenderSettings, TheDefaultFogIsExponentialNotSquared) {
  EXPECT_EQ(RenderSettings{}.fog.mode, FogMode::Exponential);
}

}  // namespace
}  // namespace engine
