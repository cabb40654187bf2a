#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/world.h"
#include "game/core/pools/object_pool.h"
#include "game/core/pools/object_pool_manager.h"
#include "game/core/pools/poolable_game_object.h"
#include "game/core/pools/pooled_object_life_span_timer.h"
#include "game/core/pools/prefab_reference.h"
#include "game/core/pools/ql_object_pool_manager_base_class.h"
#include "game/core/pools/unique_poolable_object.h"

// Counts every allocation of the test program, to show that pools hand out without allocating.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace game {
namespace {

using engine::SceneObject;

// Counts the start and destroy handlers that a pooled object's components see.
class Shell : public engine::Component {
 public:
  int starts = 0;
  int destroys = 0;

 protected:
  void Start() override { ++starts; }
  void OnDestroy() override { ++destroys; }
};
REGISTER_COMPONENT(Shell, engine::Component);

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    // A world that quit before this one leaves the class-wide flag set.
    QLObjectPoolManagerBaseClass::isShuttingDown = false;
    world.CreateScene("Main");
    prefab = std::make_unique<SceneObject>("Shell");
    prefab->AddDetachedComponent(engine::TypeOf<PoolableGameObject>());
    prefab->AddDetachedComponent(engine::TypeOf<Shell>());
    prefab->GetComponent<PoolableGameObject>()->poolingEnabled = true;
    prefab->MarkAsTemplate();
    manager = &world.CreateObject("Factory").AddComponent<QLObjectPoolManagerBaseClass>();
  }

  engine::World world;
  std::unique_ptr<SceneObject> prefab;
  QLObjectPoolManagerBaseClass* manager = nullptr;
};

TEST_F(PoolTest, AFreshInstanceStartsOnceAndAReusedOneIsSentStartAgain) {
  SceneObject* first = manager->CreatePooled(*prefab, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  world.Tick();
  Shell& shell = *first->GetComponent<Shell>();
  EXPECT_EQ(shell.starts, 1);

  manager->DestroyPooled(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(shell.destroys, 1);
  SceneObject* again = manager->CreatePooled(*prefab, {4, 5, 6}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->active());
  EXPECT_EQ(again->position(), glm::vec3(4, 5, 6));
  EXPECT_EQ(again->parent(), nullptr);
  EXPECT_EQ(shell.starts, 2);
  world.Tick();
  EXPECT_EQ(shell.starts, 2);  // the engine starts a component once only
}

TEST_F(PoolTest, SkipsAQueuedInstanceThatSomeoneElseActivated) {
  manager->PrebuildPool(*prefab, 1);
  SceneObject& pool = *manager->object().FindChild("Shell Pool");
  SceneObject& queued = *pool.children()[0];
  queued.SetActive(true);
  SceneObject* made = manager->CreatePooled(*prefab);
  EXPECT_NE(made, &queued);
}

// A new instance that takes the place of a queued one that died is handed out as the queued one
// would have been: posed, active, and already sent "Start" when the caller gets it.
TEST_F(PoolTest, StartsTheNewInstanceThatReplacesADeadQueuedOneAtOnce) {
  manager->PrebuildPool(*prefab, 1);
  SceneObject& pool = *manager->object().FindChild("Shell Pool");
  world.DestroyNow(*pool.children()[0]);
  SceneObject* made = manager->CreatePooled(*prefab, {7, 8, 9}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->active());
  EXPECT_EQ(made->position(), glm::vec3(7, 8, 9));
  EXPECT_EQ(made->GetComponent<Shell>()->starts, 1);
}

TEST_F(PoolTest, TakesBackAStrayIntoItsTemplatesPoolAndIgnoresASecondReturn) {
  SceneObject& stray = world.Instantiate(*prefab);
  stray.AddComponent<PrefabReference>().prefabRef = prefab.get();
  manager->DestroyPooled(&stray);
  manager->DestroyPooled(&stray);
  EXPECT_EQ(manager->pools().PoolFor(*prefab, manager->object()).Count(), 1);
  EXPECT_EQ(manager->CreatePooled(*prefab), &stray);
}

TEST_F(PoolTest, ForgetsInstancesDestroyedWithTheirLevel) {
  for (int level = 0; level < 3; ++level) {
    SceneObject* shell = manager->CreatePooled(*prefab);
    ASSERT_NE(shell, nullptr);
    world.DestroyNow(*shell);  // unloaded with its scene, never returned
  }
  manager->CreatePooled(*prefab);
  EXPECT_EQ(manager->pools().instance2pool.size(), 1u);
}

TEST_F(PoolTest, DestroysWhatIsNotPoolable) {
  prefab->GetComponent<PoolableGameObject>()->poolingEnabled = false;
  SceneObject* plain = manager->CreatePooled(*prefab);
  manager->DestroyPooled(plain);
  EXPECT_TRUE(plain->destroying());
  EXPECT_EQ(manager->object().childCount(), 0u);  // no pool was made
}

TEST_F(PoolTest, ReturnsAfterTheDelayAndTheEndOfThatFrame) {
  SceneObject* shell = manager->CreatePooled(*prefab);
  manager->DestroyPooled(shell, 0.5f);
  for (int i = 0; i < 29; ++i) world.Tick();
  EXPECT_TRUE(shell->activeSelf());
  world.Tick();
  world.Tick();
  EXPECT_FALSE(shell->activeSelf());
}

// The pool's own bookkeeping allocates nothing: a round trip costs no more than the activation
// and re-parenting it is made of, which the scene runtime does itself.
TEST_F(PoolTest, HandsOutAndTakesBackWithNoAllocationOfItsOwn) {
  manager->PrebuildPool(*prefab, 4);
  SceneObject* warm[4];
  for (SceneObject*& each : warm) each = manager->CreatePooled(*prefab);
  for (SceneObject* each : warm) manager->DestroyPooled(each);
  SceneObject& pool = *manager->object().FindChild("Shell Pool");

  constexpr int kRounds = 100;
  long before = allocations;
  for (int round = 0; round < kRounds; ++round) {
    SceneObject* taken = manager->CreatePooled(*prefab, {1, 0, 0}, glm::quat(1, 0, 0, 0));
    manager->DestroyPooled(taken);
  }
  const long pooled = allocations - before;

  SceneObject& bare = *pool.children()[0];
  before = allocations;
  for (int round = 0; round < kRounds; ++round) {
    bare.SetParent(nullptr);
    bare.SetActive(true);
    bare.SetActive(false);
    bare.SetParent(&pool);
  }
  EXPECT_LE(pooled, allocations - before);
}

TEST(ObjectPoolManager, DestroysAPooledObjectThatIsNotALevelObject) {
  ObjectPoolManager::isShuttingDown = false;
  engine::World world;
  world.CreateScene("Main");
  SceneObject prefab("Crate");
  prefab.AddDetachedComponent(engine::TypeOf<PoolableGameObject>());
  prefab.GetComponent<PoolableGameObject>()->poolingEnabled = true;
  prefab.MarkAsTemplate();

  SceneObject* crate = ObjectPoolManager::CreatePooled(prefab);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->scene(), world.activeScene());
  ObjectPoolManager::DestroyPooled(crate);
  EXPECT_TRUE(crate->destroying());
  EXPECT_NE(world.Find("ObjectPoolManager"), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(UniquePoolableObject, LeavesOnlyTheLastEnabledInstance) {
  ObjectPoolManager::isShuttingDown = false;  // set when an earlier world quit
  engine::World world;
  world.CreateScene("Main");
  engine::Ref<engine::SceneObject> first = world.CreateObject("Marker");
  first->AddComponent<UniquePoolableObject>();
  engine::SceneObject& second = world.CreateObject("Marker");
  second.AddComponent<UniquePoolableObject>();
  world.Tick();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second.active());
  EXPECT_EQ(UniquePoolableObject::existingInstance.TryGet(),
            second.GetComponent<UniquePoolableObject>());
}

TEST(PooledObjectLifeSpanTimer, DestroysItsObjectAfterItsLifeWhenNoFactoryTakesIt) {
  engine::World world;
  world.CreateScene("Main");
  engine::Ref<engine::SceneObject> spark = world.CreateObject("Spark");
  spark->AddComponent<PooledObjectLifeSpanTimer>().lifeSpan = 0.5f;
  for (int i = 0; i < 25; ++i) world.Tick();
  EXPECT_TRUE(spark);
  for (int i = 0; i < 10; ++i) world.Tick();
  EXPECT_FALSE(spark);
}

// A showing hidden with its parent (the HUD while the game is paused) keeps the time it had left;
// one taken back by its pool while hidden is over, and its next use out of the pool is a new
// showing with the whole span.
TEST(PooledObjectLifeSpanTimer, KeepsItsTimeHiddenWithItsParentAndStartsAfreshOutOfThePool) {
  engine::World world;
  world.CreateScene("Main");
  engine::SceneObject& hud = world.CreateObject("Hud");
  engine::SceneObject& poolObject = world.CreateObject("Plate Pool");
  auto& pool = poolObject.AddComponent<ObjectPool>();
  engine::Ref<engine::SceneObject> plate = world.CreateObject("Plate");
  plate->AddComponent<PooledObjectLifeSpanTimer>().lifeSpan = 1;
  plate->SetParent(&hud, false);
  auto run = [&world](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Tick();
  };

  run(0.5f);
  hud.SetActive(false);
  run(2);  // the game runs on behind the hidden parent
  hud.SetActive(true);
  world.Tick();
  ASSERT_FALSE(plate) << "a showing hidden with its parent outlived its span";

  plate = world.CreateObject("Plate");
  plate->AddComponent<PooledObjectLifeSpanTimer>().lifeSpan = 1;
  plate->SetParent(&hud, false);
  run(0.5f);
  hud.SetActive(false);
  pool.Recycle(plate.TryGet());
  run(2);
  hud.SetActive(true);
  engine::SceneObject* again = pool.Instanciate(glm::vec3(0), glm::quat(1, 0, 0, 0));
  ASSERT_EQ(again, plate.TryGet());
  run(0.8f);
  EXPECT_TRUE(plate) << "the new use out of the pool began with the old one's time";
  run(0.4f);
  EXPECT_FALSE(plate);
}

}  // namespace
}  // namespace game
