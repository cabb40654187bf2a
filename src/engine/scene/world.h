#pragma once

// `World` runs the game: the loaded scenes, time, and the tick. There is one per process (tests
// make their own); `World::Get()` reaches it.
//
// One tick: input and widget events -> physics steps (pending starts, step handlers, simulation,
// contacts and triggers, physics-step waits) -> scene requests -> pending starts -> updates ->
// delayed calls -> async tasks -> routines -> late updates -> end-of-frame routines -> deferred
// destruction -> stored settings flushed.
//
// Activation is synchronous and re-entrant: the subtree is marked active, all pending creation
// handlers run (parents first, disabled components too), then all enable handlers in order. A
// handler may activate, deactivate, re-parent, spawn or destroy anything, its own object
// included; a component that has become inactive meanwhile is not enabled.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// Where scenes come from; the content module provides one.
class SceneProvider {
 public:
  virtual ~SceneProvider() = default;
  /// Scene names by build index.
  virtual std::vector<std::string> BuildList() const = 0;
  virtual bool Has(std::string_view scene) const = 0;
  /// Makes the scene's roots in file order, with their own flags as authored, not yet active.
  /// Errors are logged; returns false when the scene cannot be made.
  virtual bool Build(std::string_view scene, Scene& into,
                     std::vector<std::unique_ptr<SceneObject>>& roots) = 0;
};

enum class LoadMode { Additive, Single };

/// A scene load or unload in progress. It is answered in a later tick, never inside the call.
class SceneOperation {
 public:
  float progress() const { return progress_; }  ///< 0..1.
  bool done() const { return done_; }
  bool failed() const { return failed_; }
  Scene* scene() const { return scene_; }
  Event<> OnDone;

 private:
  friend class World;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  Scene* scene_ = nullptr;
};

class World {
 public:
  enum class Phase { Input, PhysicsSimulation, AfterLateUpdate, EndOfTick };

  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Get();
  static bool Exists();
  /// Expires when this world ends. Unlike its address, it tells a later world from this one.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

  // --- scenes ---------------------------------------------------------------------------------
  void SetSceneProvider(SceneProvider* provider) { provider_ = provider; }
  /// A new empty scene, loaded at once (for code-made scenes and tests).
  Scene& CreateScene(std::string name);
  /// `activateFirst` makes the new scene the active one before its creation handlers run.
  std::shared_ptr<SceneOperation> LoadScene(std::string_view name, LoadMode mode,
                                            bool activateFirst = false);
  std::shared_ptr<SceneOperation> LoadScene(int buildIndex, LoadMode mode,
                                            bool activateFirst = false);
  std::shared_ptr<SceneOperation> UnloadScene(std::string_view name);
  std::shared_ptr<SceneOperation> UnloadScene(Scene& scene);
  /// Loaded scenes only.
  Scene* FindScene(std::string_view name) const;
  Scene* FindScene(int buildIndex) const;
  std::span<Scene* const> scenes() const { return sceneView_; }
  Scene* activeScene() const { return active_; }
  bool SetActiveScene(Scene& scene);
  /// (previous, new); either may be null.
  Event<Scene*, Scene*> OnActiveSceneChanged;
  std::vector<std::string> buildList() const;

  // --- objects --------------------------------------------------------------------------------
  /// A new object: a root of the scene that new roots join, or a child of `parent`.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  /// Copies a tree, re-pointing references inside it; references outside it (templates, assets,
  /// other objects) stay. The copy becomes a root of the active scene (or of the loading scene
  /// whose handlers made it), or a child of `parent` that keeps the original's local pose.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                           SceneObject* parent = nullptr);
  /// The first active object of that name ("a/b" paths and "/Root/a" too), in a fixed order.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
  /// Across all loaded scenes, depth first in scene order.
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Scene* scene : sceneView_)
      for (SceneObject* root : scene->roots())
        if (includeInactive || root->activeSelf())
          if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> all;
    std::vector<T*> some;
    for (Scene* scene : sceneView_)
      for (SceneObject* root : scene->roots())
        if (includeInactive || root->activeSelf()) {
          root->GetComponentsInChildren(some, includeInactive);
          all.insert(all.end(), some.begin(), some.end());
        }
    return all;
  }

  // --- running --------------------------------------------------------------------------------
  void Tick();
  /// Announces the quit, then runs every disable handler while the engine still stands, then
  /// frees everything. The world cannot tick afterwards. Asked for inside a tick, it happens at
  /// the end of that tick, so that the handler that asked runs to its end.
  void Quit();
  bool quitting() const { return quitting_; }
  bool quit() const { return quit_; }
  /// Asked by the game (a menu's quit button); the program's loop ends after this tick.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  Event<> OnQuitting;
  /// Reported only when it really changes; the game starts focused.
  void SetFocus(bool focused);
  bool focused() const { return focused_; }

  int AddPhaseHook(Phase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);

  Random& random() { return random_; }
  Random& visualRandom() { return visualRandom_; }
  Scheduler& scheduler() { return *scheduler_; }

  /// Most physics steps one tick may run, when the time scale is above 1.
  static constexpr int kMaxStepsPerTick = 8;

  // --- time (read through Time) ---------------------------------------------------------------
  struct Clock {
    std::int64_t ticks = 0;
    double gameTime = 0;
    float timeScale = 1;
    float frameTime = 1.0f / 60.0f;
    bool inPhysicsStep = false;
    double stepAccumulator = 0;
  };
  const Clock& clock() const { return clock_; }
  void SetTimeScale(float scale);

  // --- used by SceneObject and Component ------------------------------------------------------
  void Activate(std::span<SceneObject* const> roots);
  void Deactivate(SceneObject& object, DisableCause cause);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component, DisableCause cause);
  void CreateAndEnable(Component& component);
  void QueueDestroy(SceneObject& object);
  void QueueDestroy(Component& component);
  void DestroyNow(SceneObject& object);
  Scene* sceneForNewRoots() const;
  void IndexName(SceneObject& object, bool add);
  void IndexTag(SceneObject& object, bool add);
  /// Calls a handler, catching and logging what it throws with the object's path.
  template <typename F>
  void Guard(const Component& component, const char* handler, F&& call);

 private:
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  struct PendingSceneOp;
  struct TickList {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };

  void RunPendingStarts();
  void RunPhysicsSteps();
  void RunList(int list);
  void ProcessSceneOperations();
  bool LoadNow(PendingSceneOp& op);
  void UnloadNow(Scene& scene);
  void RunDeferredDestruction();
  void DestroyTree(std::unique_ptr<SceneObject> root);
  void FreeComponent(Component& component);
  void ReleaseZombies();
  void AddToLists(Component& component);
  void RemoveFromLists(Component& component);
  void CompactLists();
  void RunHooks(Phase phase);
  void CollectActivating(SceneObject& object, std::vector<Ref<SceneObject>>& out);
  void CollectDeactivating(SceneObject& object, std::vector<Ref<SceneObject>>& out);
  void QuitNow();
  void SetActiveSceneInternal(Scene* scene);
  Scene& MakeScene(std::string name, int buildIndex);
  void ForgetScene(Scene& scene);

  SceneProvider* provider_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Scene*> sceneView_;
  Scene* active_ = nullptr;
  Scene* loading_ = nullptr;          // the scene whose activation is running
  std::unique_ptr<Scene> survivors_;  // roots that outlive their scene
  std::uint64_t nextSceneOrder_ = 1;
  std::vector<std::unique_ptr<PendingSceneOp>> sceneOps_;

  // Looked up by string_view without making a string.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>()(text);
    }
  };
  // Objects in the order they joined; a removal leaves a hole, filled in by compaction, so that
  // removing costs the same however many objects share a name.
  struct IndexBucket {
    std::vector<SceneObject*> items;
    std::size_t holes = 0;
  };
  using ObjectIndex = std::unordered_map<std::string, IndexBucket, TextHash, std::equal_to<>>;
  static void IndexAdd(ObjectIndex& index, const std::string& key, SceneObject& object,
                       std::uint32_t& slot);
  static void IndexRemove(ObjectIndex& index, const std::string& key, std::uint32_t& slot,
                          bool names);
  ObjectIndex byName_;
  ObjectIndex byTag_;

  // Lists of the objects that an activation or deactivation walks, one per level of nesting,
  // kept between calls so that pooled objects can come and go without allocating.
  class ScratchList;
  std::vector<std::unique_ptr<std::vector<Ref<SceneObject>>>> scratch_;
  std::size_t scratchDepth_ = 0;

  TickList lists_[3];  // update, late update, physics step
  int listsRunning_ = 0;
  std::vector<Component*> pendingStarts_;
  std::vector<Ref<Component>> startBatch_;  // the starts being run; never re-entered
  std::vector<Scene*> startScenes_;
  std::vector<SceneObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<std::unique_ptr<Component>> zombies_;  // destroyed, kept alive by their tasks
  std::vector<std::unique_ptr<SceneObject>> zombieObjects_;

  struct Hook {
    int id;
    Phase phase;
    std::function<void()> call;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;

  Clock clock_;
  Random random_;
  Random visualRandom_;
  std::unique_ptr<Scheduler> scheduler_;
  bool focused_ = true;
  bool quitting_ = false;
  bool quit_ = false;
  bool quitRequested_ = false;
  bool ticking_ = false;
  bool quitAtEndOfTick_ = false;
};

}  // namespace engine
