// A whole picture of the game's sea at 1280x720: sky, sea and twenty of its models, at the lowest
// and the highest quality. How long it takes is the picture benchmark's business. With
// VANTORR_RENDER_SHOTS set to a folder, the pictures are saved there, with the same sea at night,
// for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/headless_gl.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/rotor_wash.h"
#include "engine/render/sea_surface.h"
#include "engine/render/wake.h"
#include "engine/scene/world.h"
#include "engine/testing/game_content.h"

namespace engine {
namespace {

// Draws one scene offscreen and checks that the lowest and the highest quality each give a picture
// with more than a few draw calls. Settings, sun, sea and camera come first, then a table of
// models becomes objects, and the boats among them move through 90 ticks before anything is drawn.
// The pictures share one world and one renderer, so each step hands its state to the next: the
// night picture shows the boats where the day left them, at the quality set last. Without a GL
// context the test is skipped.
const std::filesystem::path kContent = GameContentFolder();
constexpr glm::ivec2 kSize{1280, 720};

struct Placed {
  const char* model;
  glm::vec3 position;
  float heading;
};

// The models of the game when they are there; plain boxes otherwise, so that there is a picture.
std::shared_ptr<Model> LoadOrBox(const char* path, glm::vec3 boxSize) {
  std::string error;
  const std::filesystem::path file = kContent / "models" / (std::string(path) + ".glb");
  // A missing file and one that fails to load both end at the box; the error text goes no further
  // than this function.
  if (std::filesystem::exists(file))
    if (auto model = Model::Load(file, error)) return model;
  auto model = Model::FromMesh(Mesh::Cube());
  model->editableNodes()[0].scale = boxSize;
  model->Finish();
  return model;
}

TEST(SeaScene, SkySeaAndTwentyModelsDrawAtEitherQuality) {
  std::string error;
  // Declared before the world and the renderer, so it is destroyed after them and the context
  // outlives whatever GL objects they still hold.
  auto gl = HeadlessGl::Create(kSize, error);
  if (!gl) GTEST_SKIP() << error;
  World world;
  Scene& scene = world.CreateScene("Sea");
  Renderer renderer(Renderer::Options{kContent / "shaders"});
  ASSERT_TRUE(renderer.Initialize(error)) << error;

  RenderSettings& settings = scene.Settings<RenderSettings>();
  // The parsed colours are dereferenced unchecked throughout, which holds only while the literals
  // stay well-formed hex.
  settings.fog.color = *Color::TryParseHex("#B9CCD6");
  settings.fog.density = 0.00022f;
  settings.sky.zenith = *Color::TryParseHex("#2F6690");
  settings.sky.clouds = 0.6f;
  SceneObject& sun = world.CreateObject("Sun");
  sun.SetEulerAngles({14, 200, 0});
  sun.AddComponent<Light>().color = *Color::TryParseHex("#FFE3B8");
  world.CreateObject("Sea").AddComponent<SeaSurface>();

  SceneObject& rig = world.CreateObject("Camera");
  rig.SetTag("MainCamera");
  rig.SetPosition({0, 42, -55});
  rig.SetEulerAngles({12, 0, 0});
  Camera& camera = rig.AddComponent<Camera>();
  camera.fieldOfView = 55;

  // Height does double duty here: above 0 a model casts shadows, at exactly 0 it counts as afloat.
  // Raising a boat even slightly would take its wake away and turn its shadow on.
  const Placed placed[] = {
      {"player/helicopter", {0, 22, 0}, 0},
      {"ships/cargo_ship_teal", {-60, 0, 420}, 20},
      {"pirates/skiff", {70, 0, 160}, -30},
      {"pirates/skiff", {110, 0, 240}, -40},
      {"pirates/attack_boat", {-150, 0, 260}, 60},
      {"pirates/gunboat", {210, 0, 620}, -80},
      {"pirates/attack_helicopter", {60, 70, 300}, 190},
      {"coast/iceberg_a", {-320, 0, 700}, 0},
      {"coast/iceberg_b", {380, 0, 900}, 40},
      {"coast/iceberg_c", {-90, 0, 1300}, 10},
      {"coast/floe_a", {40, 0, 120}, 0},
      {"coast/floe_b", {-40, 0, 200}, 70},
      {"coast/floe_a", {130, 0, 380}, 30},
      {"coast/island_a", {-1400, 0, 2600}, 0},
      {"coast/island_b", {1600, 0, 3000}, 0},
      {"coast/headland", {-2600, 0, 4200}, 30},
      {"coast/lighthouse", {-900, 0, 2100}, 0},
      {"coast/mountain_ring", {0, 0, 0}, 0},
      {"ships/life_boat", {-20, 0, 330}, 10},
      {"pirates/tug", {-260, 0, 520}, 90},
  };
  std::vector<SceneObject*> boats;
  for (const Placed& p : placed) {
    // Only the last part of the path becomes the name, so both skiffs are called "skiff"; the list
    // of boats therefore holds pointers and not names.
    SceneObject& object = world.CreateObject(std::filesystem::path(p.model).filename().string());
    object.SetPosition(p.position);
    object.SetEulerAngles({0, p.heading, 0});
    ModelRenderer& model = object.AddComponent<ModelRenderer>();
    model.SetModel(LoadOrBox(p.model, {20, 10, 40}));
    // True for just the two helicopters, at heights 22 and 70.
    model.castShadows = p.position.y > 0;
    if (std::string_view(p.model) == "player/helicopter") object.AddComponent<RotorWash>();
    // Both conditions are needed: the attack helicopter is under "pirates/" too, but flies at 70.
    // Five entries pass, the two skiffs, the attack boat, the gunboat and the tug.
    if (p.position.y == 0 && std::string_view(p.model).starts_with("pirates/")) {
      object.AddComponent<Wake>();
      boats.push_back(&object);
    }
  }
  // Each boat covers 90 * 1.2 = 108 units in small steps with a tick after each, so its Wake is
  // there along the whole path and not just for one jump.
  for (int i = 0; i < 90; ++i) {
    for (SceneObject* boat : boats) boat->Translate({0, 0, 1.2f});
    world.Tick();
  }

  // The level set last stays in force after the loop, so the night picture below is taken at kMax.
  for (int quality : {Quality::kMin, Quality::kMax}) {
    Quality::Set(quality);
    world.Tick();
    renderer.Draw(world, 0.5f, kSize);
    glFinish();
    // A loose floor that tells a filled picture from a nearly empty one; what the picture looks
    // like is left to a person.
    EXPECT_GT(renderer.stats().drawCalls, 3) << Quality::names()[quality];
    if (const char* folder = std::getenv("VANTORR_RENDER_SHOTS")) {
      const std::filesystem::path file =
          std::filesystem::path(folder) / ("sea_" + Quality::names()[quality] + ".png");
      EXPECT_TRUE(renderer.Capture(world, file, 1));
    }
  }
  // The same sea at night.
  if (const char* folder = std::getenv("VANTORR_RENDER_SHOTS")) {
    // These write into the scene's own settings, and no tick follows before the capture, so only
    // the light and the sky differ from the last day picture.
    settings.fog.color = *Color::TryParseHex("#0E1A2B");
    settings.sky.zenith = *Color::TryParseHex("#02060F");
    settings.sky.stars = 1;
    settings.sky.aurora = 1;
    settings.sky.clouds = 0.2f;
    settings.ambientSky = *Color::TryParseHex("#1A2A44");
    settings.ambientEquator = *Color::TryParseHex("#141E30");
    sun.SetEulerAngles({8, 140, 0});
    sun.GetComponent<Light>()->color = *Color::TryParseHex("#5A6C8C");
    EXPECT_TRUE(renderer.Capture(world, std::filesystem::path(folder) / "sea_night.png", 1));
  }
}

}  // namespace
}  // namespace engine
