// The cost of a physics step, of a path across a level and of rebuilding the graph round a
// moving obstacle.
//
// Gates: a step with 200 moving bodies and 100 triggers among 500 static colliders takes at most
// 0.4 ms and next to no allocation; a ray among 700 still colliders at most 5 us; a path across a
// 10,000-unit level at most 0.7 ms; the graph updates that one moving 400-unit ship asks for
// every tick stall no tick by more than 1.4 ms; baking a level's graph as it loads takes at most a
// second. The gates leave room for the slower machines of the kind the game is built on (see the
// figures by the gates below).

#include <benchmark/benchmark.h>

#include "counted_new.h"
#include "gate.h"

#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr int kLand = 4;

void StaticScenery(World& world, Random& random, int count, float spread) {
  for (int i = 0; i < count; ++i) {
    SceneObject& rock = world.CreateObject("Rock");
    rock.SetLayer(kLand);
    rock.SetPosition(
        {random.Range(-spread, spread), 0, random.Range(-spread * 0.3f, spread * 0.3f)});
    rock.AddComponent<BoxCollider>().size = {random.Range(20.0f, 80.0f), 30,
                                             random.Range(20.0f, 80.0f)};
  }
}

void BM_StepWithMovingBodiesAndTriggers(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  Random random(7);
  StaticScenery(world, random, 500, 5000);
  for (int i = 0; i < 100; ++i) {
    SceneObject& gate = world.CreateObject("Gate");
    gate.SetPosition({random.Range(-2000.0f, 2000.0f), 50, random.Range(-600.0f, 600.0f)});
    BoxCollider& box = gate.AddComponent<BoxCollider>();
    box.size = {40, 40, 2};
    box.isTrigger = true;
  }
  std::vector<RigidBody*> bodies;
  for (int i = 0; i < 200; ++i) {
    SceneObject& boat = world.CreateObject("Boat");
    boat.SetPosition({random.Range(-2000.0f, 2000.0f), 50, random.Range(-600.0f, 600.0f)});
    boat.AddComponent<SphereCollider>().radius = 2;
    RigidBody& body = boat.AddComponent<RigidBody>();
    body.useGravity = false;
    bodies.push_back(&body);
  }
  for (int i = 0; i < 60; ++i) world.Tick();
  const float start = bodies[0]->object().position().x;
  const long before = counted_new::allocations.load();
  long steps = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < bodies.size(); ++i)
      bodies[i]->SetVelocity({i % 2 ? 30.0f : -30.0f, 0, (i % 3) - 1.0f});
    world.Tick();
    ++steps;
  }
  state.counters["allocations_per_step"] =
      static_cast<double>(counted_new::allocations.load() - before) / static_cast<double>(steps);
  state.counters["travelled"] = std::abs(bodies[0]->object().position().x - start);
  state.counters["nearBody"] =
      static_cast<double>(Physics::OverlapSphere(bodies[0]->object().position(), 3).size());
}
BENCHMARK(BM_StepWithMovingBodiesAndTriggers)->Unit(benchmark::kMicrosecond);

void BM_RaycastAmongStaticColliders(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  Random random(9);
  StaticScenery(world, random, 700, 5000);
  world.Tick();
  float x = -4000;
  for (auto _ : state) {
    x = x > 4000 ? -4000 : x + 13;
    benchmark::DoNotOptimize(Physics::Raycast({x, 500, 0}, {0.3f, -1, 0.1f}, 1000));
  }
}
BENCHMARK(BM_RaycastAmongStaticColliders)->Unit(benchmark::kMicrosecond);

NavigationGraphSettings Level() {
  NavigationGraphSettings sea;
  sea.min = {-5000, 0, -1500};
  sea.max = {5000, 0, 1500};
  sea.obstacleLayers = 1u << kLand;
  sea.clearance = 30;
  sea.cellSize = 5;
  return sea;
}

void BM_PathAcrossALevel(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  Random random(11);
  StaticScenery(world, random, 300, 4800);
  Navigation& navigation = Navigation::Get();
  navigation.Bake({Level()});
  std::size_t corners = 0;
  for (auto _ : state) {
    NavigationPath path = navigation.FindPath({-4950, 0, 0}, {4950, 0, 40}, 1);
    corners = path.corners.size();
    benchmark::DoNotOptimize(path);
  }
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_PathAcrossALevel)->Unit(benchmark::kMicrosecond);

void BM_TickWithAShipUpdatingTheGraph(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  Random random(13);
  StaticScenery(world, random, 300, 4800);
  SceneObject& ship = world.CreateObject("Ship");
  ship.SetLayer(kLand);
  BoxCollider& hull = ship.AddComponent<BoxCollider>();
  hull.size = {60, 20, 400};
  Navigation& navigation = Navigation::Get();
  navigation.Bake({Level()});
  float x = -4000;
  for (auto _ : state) {
    x += 0.5f;
    ship.SetPosition({x, 0, 0});
    navigation.UpdateGraphs(hull.bounds());
    world.Tick();
  }
  state.counters["pending"] = static_cast<double>(navigation.pendingTiles());
}
BENCHMARK(BM_TickWithAShipUpdatingTheGraph)->Unit(benchmark::kMicrosecond);

// What a level's loader does as the level loads: its graphs are baked from its colliders.
void BM_BakeALevelsGraph(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  Random random(17);
  StaticScenery(world, random, 300, 4800);
  Navigation& navigation = Navigation::Get();
  for (auto _ : state) navigation.Bake({Level()});
}
BENCHMARK(BM_BakeALevelsGraph)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The gates catch a step, a path or a tick grown by half or more. Machines of the kind the game
// is built on differ by that much between them: the step measures 160 to 190 us on one and 236
// to 271 us on another, quiet, where every figure here is 1.4 to 1.7 times the first's; a ship's
// tick 690 us against 890 us. A ray among still colliders reads none of them again and measures
// under a microsecond.
GATED_BENCHMARK_MAIN({
    // Delivering trigger events reuses its lists; only a pair never seen before allocates.
    {"BM_StepWithMovingBodiesAndTriggers", {400, {{"allocations_per_step", 0.5}}}},
    {"BM_RaycastAmongStaticColliders", {5}},
    {"BM_PathAcrossALevel", {700}},
    {"BM_TickWithAShipUpdatingTheGraph", {1400}},
    {"BM_BakeALevelsGraph", {1000}},
});
