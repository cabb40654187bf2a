#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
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
  EXPECT_EQ(settings.fog.color, Color::FromHex("#A8B8C8"));
  EXPECT_EQ(settings.ambientSky, Color::FromHex("#102030"));
  EXPECT_EQ(settings.sky.aurora, 0.5f);
  EXPECT_EQ(settings.fog.start, Fog{}.start);  // left out: the default
}

TEST(RenderSettings, TheDefaultFogIsExponentialNotSquared) {
  EXPECT_EQ(RenderSettings{}.fog.mode, FogMode::Exponential);
}

}  // namespace
}  // namespace engine
