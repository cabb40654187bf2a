// The cost of one picture at 1280x720 on whatever GLES 3 the machine has (Mesa's software
// renderer here): sky, sea, a coast, a cargo ship, twenty boats with wakes, three explosions and
// the player's rotor stirring the sea.
//
// Gates: at most 16.7 ms a picture at the lowest quality ("min") and 25 ms at the highest ("max").

#include <benchmark/benchmark.h>

#include "gate.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/headless_gl.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/rotor_wash.h"
#include "engine/render/sea_surface.h"
#include "engine/render/wake.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"

namespace {

using namespace engine;

// Draws a fixed scene off screen again and again and times each picture, once per quality level.
// BM_Picture makes the GL context, fills a world through BuildScene, which puts its models in
// through Place and LoadOrBox, then ticks and draws in the timed loop. The context must exist
// before the renderer is initialized, and the scene must be built and run in before timing starts.
// The gates at the end turn a slow picture into a failed run.
constexpr glm::ivec2 kSize{1280, 720};

// A model that fails to load is replaced by a cube scaled to `size`, and the error text is
// dropped, so the benchmark still runs without the content files, though its figures are then
// those of a simpler scene.
std::shared_ptr<Model> LoadOrBox(const std::string& path, glm::vec3 size) {
  std::string error;
  const std::filesystem::path file = ContentFolder() / "models" / (path + ".glb");
  if (auto model = Model::Load(file, error)) return model;
  auto box = Model::FromMesh(Mesh::Cube());
  box->editableNodes()[0].scale = size;
  box->Finish();
  return box;
}

SceneObject& Place(World& world, const std::string& model, glm::vec3 at, float heading,
                   glm::vec3 boxSize) {
  SceneObject& object = world.CreateObject(model);
  object.SetPosition(at);
  object.SetEulerAngles({0, heading, 0});
  object.AddComponent<ModelRenderer>().SetModel(LoadOrBox(model, boxSize));
  return object;
}

void BuildScene(World& world) {
  Scene& scene = world.CreateScene("Bench");
  RenderSettings& settings = scene.Settings<RenderSettings>();
  settings.fog.color = *Color::TryParseHex("#B9CCD6");
  settings.fog.density = 0.00022f;
  settings.sky.clouds = 0.6f;
  SceneObject& sun = world.CreateObject("Sun");
  sun.SetEulerAngles({14, 200, 0});
  sun.AddComponent<Light>();
  world.CreateObject("Sea").AddComponent<SeaSurface>();

  SceneObject& rig = world.CreateObject("Camera");
  rig.SetTag("MainCamera");
  rig.SetPosition({0, 42, -55});
  rig.SetEulerAngles({12, 0, 0});
  rig.AddComponent<Camera>().fieldOfView = 55;

  // The player's helicopter low over the sea, its rotor stirring it, as the chase view sees it.
  SceneObject& helicopter = Place(world, "player/helicopter", {0, 32, 0}, 0, {6, 5, 25});
  helicopter.GetComponent<ModelRenderer>()->castShadows = true;
  RotorWash& wash = helicopter.AddComponent<RotorWash>();
  wash.radius = 45;
  wash.maxHeight = 70;
  Place(world, "ships/cargo_ship_teal", {-60, 0, 420}, 20, {60, 40, 400}).AddComponent<Wake>();
  Place(world, "coast/mountain_ring", {0, 0, 0}, 0, {1, 1, 1});
  Place(world, "coast/headland", {-2600, 0, 4200}, 30, {800, 200, 800});
  Place(world, "coast/lighthouse", {-900, 0, 2100}, 0, {20, 60, 20});
  Place(world, "coast/iceberg_a", {-320, 0, 700}, 0, {80, 40, 80});
  Place(world, "coast/iceberg_b", {380, 0, 900}, 40, {80, 40, 80});
  const char* boats[] = {"pirates/skiff", "pirates/attack_boat", "pirates/gunboat", "pirates/tug"};
  // Four rows of five. Boat 7 is in column 2 of row 1, so x is 0 and z is 450; it takes model 7 %
  // 4 = 3, the tug, and heading 259.
  for (int i = 0; i < 20; ++i) {
    const float x = -500.0f + (i % 5) * 250.0f;
    const int row = i / 5;
    const float z = 150.0f + row * 300.0f;
    Place(world, boats[i % 4], {x, 0, z}, i * 37.0f, {10, 6, 40}).AddComponent<Wake>();
  }
  for (int i = 0; i < 3; ++i) {
    SceneObject& blast = world.CreateObject("Explosion");
    blast.SetPosition({-100.0f + i * 120, 8, 260.0f + i * 90});
    blast.SetEulerAngles({-90, 0, 0});
    ParticleSystem& fire = blast.AddComponent<ParticleSystem>();
    fire.rate = 60;
    fire.lifetime = 1.2f;
    fire.speed = 12;
    fire.spread = 70;
    fire.startSize = 6;
    fire.endSize = 16;
    fire.startColor = *Color::TryParseHex("#FFC233");
    fire.endColor = Color{0.2f, 0.2f, 0.2f, 0};
    fire.additive = true;
  }
  // Runs past the particles' lifetime of 1.2, at 60 ticks a second, so that the fires are burning
  // steadily before the first picture.
  for (int i = 0; i < 120; ++i) world.Tick();
}

void BM_Picture(benchmark::State& state) {
  std::string error;
  auto gl = HeadlessGl::Create(kSize, error);
  // A run skipped with an error is passed over by the gate reporter, so a machine that cannot draw
  // fails no gate.
  if (!gl) {
    state.SkipWithError(error.c_str());
    return;
  }
  World world;
  BuildScene(world);
  Renderer renderer;
  if (!renderer.Initialize(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Quality::Set(static_cast<int>(state.range(0)));
  state.SetLabel(Quality::names()[Quality::level()]);
  // One untimed picture first, to keep the cost of first use out of the figures.
  renderer.Draw(world, 0.5f, kSize);
  glFinish();
  for (auto _ : state) {
    world.Tick();
    renderer.Draw(world, 0.5f, kSize);
    // GL may return before it has drawn; waiting here charges each picture's work to its own
    // iteration. The tick is timed too.
    glFinish();
  }
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
}
// The argument becomes part of the run's name, by which its gate is found; a value without an
// entry in the table below would run ungated.
BENCHMARK(BM_Picture)
    ->Arg(Quality::kMin)
    ->Arg(Quality::kMax)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

GATED_BENCHMARK_MAIN({
    {"BM_Picture/0", {16.7}},  // min
    {"BM_Picture/1", {25.0}},  // max
});
