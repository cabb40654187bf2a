// The cost of a tick over a large scene, of copying a template and of finding by name.
//
// Gates: a tick over 10,000 active objects of which 1,000 update and 1,000 wait in routines
// takes at most 0.1 ms and allocates nothing; copying a 30-object template at most 50 us;
// finding by name does not grow with the scene.

#include <benchmark/benchmark.h>

#include "counted_new.h"
#include "gate.h"

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using counted_new::allocations;

class Spinner : public Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += Time::frameTime(); }
};
REGISTER_COMPONENT(Spinner, Component);

class Waiter : public Component {
 protected:
  void Start() override { StartRoutine(Wait()); }

 private:
  Routine Wait() {
    for (;;) co_await NextFrame();
  }
};
REGISTER_COMPONENT(Waiter, Component);

class Idle : public Component {};
REGISTER_COMPONENT(Idle, Component);

void BuildCrowd(World& world) {
  world.CreateScene("Bench");
  for (int i = 0; i < 10000; ++i) {
    SceneObject& object = world.CreateObject("Object" + std::to_string(i % 500));
    if (i % 10 == 0) {
      object.AddComponent<Spinner>();
    } else if (i % 10 == 1) {
      object.AddComponent<Waiter>();
    } else {
      object.AddComponent<Idle>();
    }
  }
  // Inactive objects cost nothing.
  for (int i = 0; i < 10000; ++i) {
    world.CreateObject("Sleeper").AddComponent<Spinner>();
  }
  for (SceneObject* root : world.activeScene()->roots())
    if (root->name() == "Sleeper") root->SetActive(false);
  world.Tick();
  world.Tick();
}

void BM_TickOverTenThousandObjects(benchmark::State& state) {
  World world;
  BuildCrowd(world);
  long before = allocations.load();
  long ticks = 0;
  for (auto _ : state) {
    world.Tick();
    ++ticks;
  }
  state.counters["allocations_per_tick"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(ticks);
}
BENCHMARK(BM_TickOverTenThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_CopyThirtyObjectTemplate(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  SceneObject& original = world.CreateObject("Template");
  original.SetActive(false);
  SceneObject* parent = &original;
  for (int i = 1; i < 30; ++i) {
    SceneObject& child = world.CreateObject("Part" + std::to_string(i), i % 3 ? parent : &original);
    child.AddComponent<Spinner>();
    if (i % 5 == 0) parent = &child;
  }
  for (auto _ : state) {
    SceneObject& copy = world.Instantiate(original);
    state.PauseTiming();
    copy.DestroyImmediate();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyThirtyObjectTemplate)->Unit(benchmark::kMicrosecond);

// What a pool does with an object it hands out and takes back, once a tick: file it under another
// parent, activate it, deactivate it, and file it back.
void BM_PoolCycle(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  SceneObject& shelf = world.CreateObject("Shelf");
  SceneObject& level = world.CreateObject("Level");
  SceneObject& object = world.CreateObject("Pooled", &shelf);
  object.AddComponent<Spinner>();
  world.CreateObject("Part", &object).AddComponent<Spinner>();
  for (int i = 0; i < 4; ++i) {  // let every list reach its size
    object.SetActive(false);
    object.SetParent(&level);
    object.SetActive(true);
    object.SetActive(false);
    object.SetParent(&shelf);
  }
  long before = allocations.load();
  long cycles = 0;
  for (auto _ : state) {
    object.SetParent(&level);
    object.SetActive(true);
    object.SetActive(false);
    object.SetParent(&shelf);
    world.Tick();
    ++cycles;
  }
  state.counters["allocations_per_cycle"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(cycles);
}
BENCHMARK(BM_PoolCycle)->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
  World world;
  world.CreateScene("Bench");
  for (long i = 0; i < state.range(0); ++i) world.CreateObject("Object" + std::to_string(i));
  world.CreateObject("Needle");
  for (auto _ : state) benchmark::DoNotOptimize(world.Find("Needle"));
}
BENCHMARK(BM_FindByName)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace

GATED_BENCHMARK_MAIN({
    {"BM_TickOverTenThousandObjects", {100, {{"allocations_per_tick", 0}}}},
    {"BM_CopyThirtyObjectTemplate", {50}},
    {"BM_PoolCycle",
     {10, {{"allocations_per_cycle", 0.001}}}},  // the harness itself allocates a few times
    // Finding by name does not grow with the scene: the same bound at 100 and 100,000 objects.
    {"BM_FindByName/100", {200}},
    {"BM_FindByName/100000", {200}},
});
