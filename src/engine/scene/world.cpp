/*
 * Runs the life of scenes, objects and components and the fixed order of work within a tick.
 * Requests to load, unload or destroy are queued and answered at set points of the tick, so most
 * handlers run against a tree that is not being freed under them. Activation and deactivation
 * first change the flags of a whole tree and then call handlers from a list of references, because
 * a handler may destroy, disable or create things. The indexes and tick lists leave null holes on
 * removal and are compacted later, which keeps the remembered slots valid.
 */
#include "engine/scene/world.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <chrono>

#include "engine/scene/activations.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/time.h"
#include "engine/scene/tree_copier.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

// Hands the pages that an unload freed back to the system. A level's objects, colliders and
// pictures leave holes all through the heap and the renderer threads' arenas, which the
// allocator keeps for itself unless told: the process would stay at the size of the biggest
// level it has ever held. A few milliseconds, once a scene.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Set by the constructor and cleared as the destructor's last act, so handlers that run during the
// final teardown still get the world from World::Get.
World* current = nullptr;

constexpr double kStep = 1.0 / 60.0;
constexpr int kUpdate = 0;
constexpr int kLateUpdate = 1;
constexpr int kPhysics = 2;
// Indexed by kUpdate, kLateUpdate and kPhysics; the tick lists, each component's slots and the
// handler tables in RunList use the same order.
constexpr unsigned kListBits[3] = {kHandlesUpdate, kHandlesLateUpdate, kHandlesPhysicsStep};
constexpr std::uint32_t kNoSlot = ~0u;

}  // namespace

// Lends one of the world's scratch lists for the length of a call; nested calls get their own.
class World::ScratchList {
 public:
  // The lists are handed out like a stack. Each sits behind its own pointer, so a nested call that
  // makes scratch_ grow does not move the list an outer call is still reading.
  explicit ScratchList(World& world) : world_(world) {
    if (world.scratchDepth_ == world.scratch_.size())
      world.scratch_.push_back(std::make_unique<std::vector<Ref<SceneObject>>>());
    list_ = world.scratch_[world.scratchDepth_++].get();
  }
  ~ScratchList() {
    // Clearing drops the references but keeps the capacity for the next borrower.
    list_->clear();
    --world_.scratchDepth_;
  }
  std::vector<Ref<SceneObject>>& operator*() { return *list_; }

 private:
  World& world_;
  std::vector<Ref<SceneObject>>* list_;
};

struct World::PendingSceneOp {
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string name;
  LoadMode mode = LoadMode::Additive;
  bool activateFirst = false;
  // Stays valid while the request waits, because ForgetScene keeps an unloaded scene in memory;
  // only its loaded flag has to be checked again.
  Scene* scene = nullptr;  // for unloads
  std::int64_t requestedTick = 0;
  std::shared_ptr<SceneOperation> operation;
};

template <typename F>
void World::Guard(const Component& component, const char* handler, F&& call) {
  GuardedCall(component, handler, std::forward<F>(call));
}

World::World(std::uint64_t seed)
    : random_(seed),
      visualRandom_(seed ^ 0x9E3779B97F4A7C15ull),
      scheduler_(std::make_unique<Scheduler>()) {
  // Thrown before current is touched, so the world that already exists carries on.
  if (current) throw std::logic_error("only one World may exist at a time");
  current = this;
}

World::~World() {
  Quit();
  // The scheduler goes only after quitting, since tearing down the trees still calls it.
  scheduler_.reset();
  lifetime_.reset();
  current = nullptr;
}

World& World::Get() {
  if (!current) throw std::logic_error("no World exists");
  return *current;
}

bool World::Exists() { return current != nullptr; }

std::weak_ptr<const void> detail::RunningWorldLifetime() {
  return current ? current->lifetime() : std::weak_ptr<const void>();
}

// --- scenes

Scene& World::MakeScene(std::string name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
  Scene& scene = *scenes_.back();
  // Order numbers only grow, so sorting by them gives the order in which the scenes were made.
  scene.order_ = nextSceneOrder_++;
  sceneView_.push_back(&scene);
  return scene;
}

Scene& World::CreateScene(std::string name) {
  Scene& scene = MakeScene(std::move(name), -1);
  scene.loaded_ = true;
  // The first scene becomes active by itself; later ones leave the active scene as it is.
  if (!active_) SetActiveSceneInternal(&scene);
  return scene;
}

std::vector<std::string> World::buildList() const {
  return provider_ ? provider_->BuildList() : std::vector<std::string>{};
}

// Only queues the request. The caller and the queue share the operation, which
// ProcessSceneOperations completes in a later tick.
std::shared_ptr<SceneOperation> World::LoadScene(std::string_view name, LoadMode mode,
                                                 bool activateFirst) {
  auto op = std::make_unique<PendingSceneOp>();
  op->kind = PendingSceneOp::Kind::Load;
  // Copied, because the caller's text may be gone by the time the request is answered.
  op->name = std::string(name);
  op->mode = mode;
  op->activateFirst = activateFirst;
  op->requestedTick = clock_.ticks;
  op->operation = std::make_shared<SceneOperation>();
  auto handle = op->operation;
  sceneOps_.push_back(std::move(op));
  return handle;
}

std::shared_ptr<SceneOperation> World::LoadScene(int buildIndex, LoadMode mode,
                                                 bool activateFirst) {
  std::vector<std::string> list = buildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    log::Error("no scene has build index {} (the build list has {})", buildIndex, list.size());
    // The empty name makes LoadNow fail without a second message, while the caller still gets a
    // handle that finishes.
    return LoadScene(std::string_view(), mode, activateFirst);  // fails in a later tick
  }
  return LoadScene(list[buildIndex], mode, activateFirst);
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string_view name) {
  Scene* scene = FindScene(name);
  // An unknown name still yields a handle. Its request carries no scene, which is what makes it
  // fail when it is answered.
  if (!scene) {
    log::Warning("cannot unload scene {}: it is not loaded", name);
    auto op = std::make_unique<PendingSceneOp>();
    op->kind = PendingSceneOp::Kind::Unload;
    op->name = std::string(name);
    op->requestedTick = clock_.ticks;
    op->operation = std::make_shared<SceneOperation>();
    auto handle = op->operation;
    sceneOps_.push_back(std::move(op));
    return handle;  // fails in a later tick
  }
  return UnloadScene(*scene);
}

std::shared_ptr<SceneOperation> World::UnloadScene(Scene& scene) {
  auto op = std::make_unique<PendingSceneOp>();
  op->kind = PendingSceneOp::Kind::Unload;
  op->name = scene.name();
  op->scene = &scene;
  op->requestedTick = clock_.ticks;
  op->operation = std::make_shared<SceneOperation>();
  // The scene can be read from the operation while the unload waits; it is set to null when the
  // request is answered.
  op->operation->scene_ = &scene;
  auto handle = op->operation;
  sceneOps_.push_back(std::move(op));
  return handle;
}

Scene* World::FindScene(std::string_view name) const {
  // A scene still being built or already being unloaded is passed over. If two loaded scenes share
  // the name, the one listed first wins.
  for (Scene* scene : sceneView_)
    if (scene->loaded_ && scene->name_ == name) return scene;
  return nullptr;
}

Scene* World::FindScene(int buildIndex) const {
  for (Scene* scene : sceneView_)
    if (scene->loaded_ && scene->buildIndex_ == buildIndex) return scene;
  return nullptr;
}

bool World::SetActiveScene(Scene& scene) {
  if (!scene.loaded_) {
    log::Error("scene {} is not loaded and cannot become the active scene", scene.name());
    return false;
  }
  SetActiveSceneInternal(&scene);
  return true;
}

void World::SetActiveSceneInternal(Scene* scene) {
  if (scene == active_) return;
  Scene* previous = active_;
  // Stored before the event is raised, so listeners that ask for the active scene get the new one.
  // It may be null when no other scene is left.
  active_ = scene;
  OnActiveSceneChanged.Raise(previous, scene);
}

Scene* World::sceneForNewRoots() const {
  // While a scene's objects are being activated, new objects without a parent go into that scene,
  // even if another one is active.
  if (loading_) return loading_;
  return active_;
}

// A request made in tick 10 is stamped 10. If the queue is looked at later in tick 10, 10 < 10
// fails and it waits; in tick 11 it is answered. Stamps never decrease along the queue, so
// counting stops at the first one that is too new.
void World::ProcessSceneOperations() {
  // Only requests made before this tick are answered now; the rest wait for the next.
  std::size_t count = 0;
  while (count < sceneOps_.size() && sceneOps_[count]->requestedTick < clock_.ticks) ++count;
  if (count == 0) return;
  // Moved out of the queue first, because handlers run below may add requests and make the queue
  // reallocate.
  std::vector<std::unique_ptr<PendingSceneOp>> ready(
      std::make_move_iterator(sceneOps_.begin()),
      std::make_move_iterator(sceneOps_.begin() + static_cast<std::ptrdiff_t>(count)));
  sceneOps_.erase(sceneOps_.begin(), sceneOps_.begin() + static_cast<std::ptrdiff_t>(count));
  for (auto& op : ready) {
    SceneOperation& result = *op->operation;
    if (op->kind == PendingSceneOp::Kind::Load) {
      result.failed_ = !LoadNow(*op);
    } else {
      // An earlier request of the same batch may have unloaded the scene already; this one then
      // counts as failed.
      if (op->scene && op->scene->loaded_) {
        UnloadNow(*op->scene);
      } else {
        result.failed_ = true;
      }
      result.scene_ = nullptr;
    }
    // Progress and the done flag are set before the event, so its listeners see a finished
    // operation.
    result.progress_ = 1;
    result.done_ = true;
    result.OnDone.Raise();
  }
}

bool World::LoadNow(PendingSceneOp& op) {
  if (op.name.empty()) return false;  // already reported when asked
  // Checked before anything is unloaded, so an unknown name leaves the loaded scenes alone.
  if (!provider_ || !provider_->Has(op.name)) {
    log::Error("there is no scene named {}", op.name);
    return false;
  }
  if (op.mode == LoadMode::Single) {
    // Gathered in a list of its own, because UnloadNow removes entries from sceneView_.
    std::vector<Scene*> loaded;
    for (Scene* scene : sceneView_)
      if (scene->loaded_ && scene != survivors_.get()) loaded.push_back(scene);
    for (Scene* scene : loaded) UnloadNow(*scene);
  }
  std::vector<std::string> list = buildList();
  auto listed = std::find(list.begin(), list.end(), op.name);
  // The build index is the place in the build list, so the third name gets 2; a scene that is not
  // listed gets -1.
  Scene& scene =
      MakeScene(op.name, listed == list.end() ? -1 : static_cast<int>(listed - list.begin()));
  std::vector<std::unique_ptr<SceneObject>> roots;
  if (!provider_->Build(op.name, scene, roots)) {
    ForgetScene(scene);
    return false;
  }
  op.operation->scene_ = &scene;
  scene.loaded_ = true;
  // Ownership passes to the scene below, so the plain pointers are kept for the activation.
  std::vector<SceneObject*> rootView;
  for (auto& root : roots) {
    SceneObject* raw = root.get();
    scene.AddRoot(std::move(root));
    rootView.push_back(raw);
    std::vector<SceneObject*> stack{raw};
    while (!stack.empty()) {
      SceneObject* at = stack.back();
      stack.pop_back();
      // Scene and index entries are set for the whole tree before any handler runs, so a creation
      // handler can find objects of every root by name.
      at->scene_ = &scene;
      IndexName(*at, true);
      IndexTag(*at, true);
      for (SceneObject* child : at->children_) stack.push_back(child);
    }
  }
  // Done before activation, so creation handlers already see the new scene as the active one.
  if (op.activateFirst || op.mode == LoadMode::Single || !active_) SetActiveSceneInternal(&scene);
  // The former value is put back afterwards, so an activation inside another does not lose the
  // outer scene.
  Scene* outer = loading_;
  loading_ = &scene;
  Activate(rootView);
  loading_ = outer;
  return true;
}

void World::UnloadNow(Scene& scene) {
  // Cleared first, so that FindScene, Find and the choice of the next active scene below pass over
  // this scene.
  scene.loaded_ = false;
  if (active_ == &scene) {
    Scene* next = nullptr;
    for (Scene* other : sceneView_)
      if (other->loaded_ && other != survivors_.get()) {
        next = other;
        break;
      }
    SetActiveSceneInternal(next);
  }
  // Survivors move out first, where they are, and run no handler.
  std::vector<SceneObject*> roots(scene.roots_.begin(), scene.roots_.end());
  // Walks a copy of the root list, since TakeRoot changes the real one. A root moves with its
  // whole tree or not at all.
  for (SceneObject* root : roots) {
    if (!root->AnySurvives()) continue;
    // Made when first needed. It is listed in sceneView_ like other scenes but owned by
    // survivors_, and single loads leave it out when they unload.
    if (!survivors_) {
      survivors_ = std::make_unique<Scene>("Survivors", -1);
      survivors_->loaded_ = true;
      survivors_->order_ = nextSceneOrder_++;
      sceneView_.push_back(survivors_.get());
    }
    std::unique_ptr<SceneObject> taken = scene.TakeRoot(*root);
    survivors_->AddRoot(std::move(taken));
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
      SceneObject* at = stack.back();
      stack.pop_back();
      // Only the scene pointer changes; activity, index entries and tick list slots stay as they
      // were.
      at->scene_ = survivors_.get();
      for (SceneObject* child : at->children_) stack.push_back(child);
    }
  }
  // Every disable handler runs before anything is freed.
  for (SceneObject* root : scene.roots_)
    if (root->activeInHierarchy_) Deactivate(*root, DisableCause::SceneUnloading);
  for (auto& root : scene.TakeAllRoots()) DestroyTree(std::move(root));
  // Comes after the trees are gone, since their objects point to this scene until then.
  ForgetScene(scene);
  GiveBackFreedMemory();
}

void World::ForgetScene(Scene& scene) {
  // The scene itself stays until the world goes, marked invalid, so that no handle to it (an
  // operation's, a kept object's) ever points at freed memory.
  std::erase(sceneView_, &scene);
  if (active_ == &scene) active_ = nullptr;
  scene.valid_ = false;
  scene.loaded_ = false;
  scene.settings_.clear();
}

// --- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  auto made = std::make_unique<SceneObject>(std::move(name));
  // The reference stays good after the pointer is moved into its owner, because the object itself
  // does not move.
  SceneObject& object = *made;
  if (parent) {
    object.parent_ = parent;
    object.scene_ = parent->scene_;
    parent->ownedChildren_.push_back(std::move(made));
    parent->children_.push_back(&object);
    // A child of a template is a template too: it gets no index entry and is not activated.
    object.isTemplate_ = parent->isTemplate_;
  } else {
    Scene* scene = sceneForNewRoots();
    // With no scene at all, one is made; CreateScene also makes it the active scene.
    if (!scene) scene = &CreateScene("Untitled");
    scene->AddRoot(std::move(made));
  }
  if (!object.isTemplate_) {
    IndexName(object, true);
    IndexTag(object, true);
    // A child follows its parent's state, while a root needs only a loaded scene.
    if (parent ? parent->activeInHierarchy_ : object.scene_->loaded_) {
      SceneObject* self = &object;
      Activate(std::span<SceneObject* const>(&self, 1));
    }
  }
  return object;
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
  std::unique_ptr<SceneObject> copy = TreeCopier::Copy(original);
  SceneObject& object = *copy;
  if (parent) {
    parent->AdoptChild(std::move(copy));
  } else {
    Scene* scene = sceneForNewRoots();
    if (!scene) scene = &CreateScene("Untitled");
    scene->AddRoot(std::move(copy));
  }
  // The whole copy is stamped and indexed before activation, so its handlers find the parts of the
  // tree by name and tag. A copy is a template only if its new parent is one, whatever the
  // original was.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* at = stack.back();
    stack.pop_back();
    at->scene_ = object.parent_ ? object.parent_->scene_ : object.scene_;
    at->isTemplate_ = parent && parent->isTemplate_;
    if (!at->isTemplate_) {
      IndexName(*at, true);
      IndexTag(*at, true);
    }
    for (SceneObject* child : at->children_) stack.push_back(child);
  }
  // A copy whose own flag is off, or whose parent is inactive, stays dormant; its creation
  // handlers run when it is first activated.
  if (!object.isTemplate_ && object.activeSelf_ &&
      (parent ? parent->activeInHierarchy_ : object.scene_->loaded_)) {
    SceneObject* self = &object;
    Activate(std::span<SceneObject* const>(&self, 1));
  }
  return object;
}

SceneObject& World::Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                                SceneObject* parent) {
  // Placed before activation, so that creation and enable handlers see the final pose.
  const bool wasActive = original.activeSelf();
  // The copier takes over the active flag, so switching it off on the original for a moment gives
  // a copy that Instantiate does not activate.
  const_cast<SceneObject&>(original).activeSelf_ = false;
  SceneObject& object = Instantiate(original, parent);
  // Restored before the copy is activated, so handlers do not see the original switched off.
  const_cast<SceneObject&>(original).activeSelf_ = wasActive;
  object.SetPositionAndRotation(position, rotation);
  object.SetActive(wasActive);
  return object;
}

void World::IndexAdd(ObjectIndex& index, const std::string& key, SceneObject& object,
                     std::uint32_t& slot) {
  auto found = index.find(key);
  if (found == index.end()) found = index.emplace(key, IndexBucket{}).first;
  // The object remembers its place in the bucket, so removal needs no search.
  slot = static_cast<std::uint32_t>(found->second.items.size());
  found->second.items.push_back(&object);
}

void World::IndexRemove(ObjectIndex& index, const std::string& key, std::uint32_t& slot,
                        bool names) {
  auto found = index.find(key);
  // Removing an object that has no slot does nothing, so a repeated removal does no harm.
  if (found == index.end() || slot == kNoSlot) return;
  IndexBucket& bucket = found->second;
  // A hole is left instead of closing the gap, as the slots of the objects behind it would
  // otherwise be wrong.
  bucket.items[slot] = nullptr;
  slot = kNoSlot;
  // The last object has gone, so the key goes too and unused names do not pile up.
  if (++bucket.holes == bucket.items.size()) {
    index.erase(found);
    return;
  }
  // Compacts once at least half the entries are holes. With 5 entries, two holes give 4 < 5 and
  // wait; the third gives 6 and leaves 2 entries.
  if (bucket.holes * 2 < bucket.items.size()) return;
  std::size_t kept = 0;
  for (SceneObject* object : bucket.items) {
    if (!object) continue;
    (names ? object->nameSlot_ : object->tagSlot_) = static_cast<std::uint32_t>(kept);
    // The write position never passes the read position, so this works in place and keeps the
    // order.
    bucket.items[kept++] = object;
  }
  bucket.items.resize(kept);
  bucket.holes = 0;
}

// Uses the name the object has now. To rename an object, remove it under the old name before
// changing it, or the entry is not found.
void World::IndexName(SceneObject& object, bool add) {
  if (add) {
    IndexAdd(byName_, object.name_, object, object.nameSlot_);
  } else {
    IndexRemove(byName_, object.name_, object.nameSlot_, true);
  }
}

void World::IndexTag(SceneObject& object, bool add) {
  if (add) {
    IndexAdd(byTag_, object.tag_, object, object.tagSlot_);
  } else {
    IndexRemove(byTag_, object.tag_, object.tagSlot_, false);
  }
}

// Looks up the first part of the path and walks down from each match. For "/Deck/Lamp" the
// candidates are objects named Deck without a parent, and each is asked for its child "Lamp". A
// candidate that leads nowhere, or to an inactive object, does not end the search.
SceneObject* World::Find(std::string_view name) const {
  const bool fromRoot = !name.empty() && name.front() == '/';
  if (fromRoot) name.remove_prefix(1);
  const std::size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  auto it = byName_.find(first);
  if (it == byName_.end()) return nullptr;
  for (SceneObject* candidate : it->second.items) {
    // Null entries are the holes left by IndexRemove.
    if (!candidate || !candidate->scene_ || !candidate->scene_->loaded_) continue;
    if (fromRoot && candidate->parent_) continue;
    SceneObject* found = candidate;
    if (slash != std::string_view::npos) found = candidate->FindChild(name.substr(slash + 1));
    if (found && found->activeInHierarchy_) return found;
  }
  return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  // Takes the first active object in index order; inactive ones keep their entry but are passed
  // over.
  for (SceneObject* candidate : it->second.items)
    if (candidate && candidate->activeInHierarchy_) return candidate;
  return nullptr;
}

void World::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
  // Cleared before the look-up, so an unknown tag gives an empty list and not the previous result.
  out.clear();
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return;
  for (SceneObject* candidate : it->second.items)
    if (candidate && candidate->activeInHierarchy_) out.push_back(candidate);
}

// --- activation

namespace {
std::uint64_t activations = 0;
}  // namespace

std::uint64_t ActivationCount() { return activations; }
void detail::CountActivation() { ++activations; }

// Marks the object and its children active before any handler runs and lists parents before
// children. A child whose own flag is off keeps its whole branch out.
void World::CollectActivating(SceneObject& object, std::vector<Ref<SceneObject>>& out) {
  object.activeInHierarchy_ = true;
  detail::CountActivation();
  ++object.poseEpoch_;
  out.emplace_back(&object);
  for (SceneObject* child : object.children_)
    if (child->activeSelf_ && !child->activeInHierarchy_) CollectActivating(*child, out);
}

void World::CollectDeactivating(SceneObject& object, std::vector<Ref<SceneObject>>& out) {
  object.activeInHierarchy_ = false;
  out.emplace_back(&object);
  for (SceneObject* child : object.children_)
    if (child->activeInHierarchy_) CollectDeactivating(*child, out);
}

// Flags first, then all creation handlers, then the enable handlers. An enable handler can
// therefore rely on the creation handlers of the whole batch having had their turn.
void World::Activate(std::span<SceneObject* const> roots) {
  // Kept by reference: a handler may destroy any of them at once.
  ScratchList scratch(*this);
  std::vector<Ref<SceneObject>>& objects = *scratch;
  for (SceneObject* root : roots)
    if (root->activeSelf_ && !root->activeInHierarchy_ && !root->isTemplate_)
      CollectActivating(*root, objects);

  // All creation handlers first, parents first, disabled components too.
  for (const Ref<SceneObject>& ref : objects) {
    SceneObject* object = ref.TryGet();
    if (!object) continue;
    // Goes by index and reads the size anew each time, because a creation handler may add
    // components to this object.
    for (std::size_t i = 0; i < object->componentView_.size(); ++i) {
      // The handler just run may have deactivated the object; its remaining components then wait
      // for the next activation.
      if (!object->activeInHierarchy_) break;
      Component& component = *object->componentView_[i];
      if (component.created_ || component.destroyPending_) continue;
      // Set before the call, so an activation started by the handler itself does not create the
      // component twice.
      component.created_ = true;
      Guard(component, "OnCreate", [&] { component.OnCreate(); });
    }
  }
  // Then the enable handlers, in order, of what is still active.
  for (const Ref<SceneObject>& ref : objects) {
    SceneObject* object = ref.TryGet();
    if (!object) continue;
    for (std::size_t i = 0; i < object->componentView_.size(); ++i) {
      if (!object->activeInHierarchy_) break;
      Component& component = *object->componentView_[i];
      // enabled_ is what was asked for, enabledNow_ what is in force. Both are checked, as a
      // handler of this batch may have enabled the component already.
      if (component.created_ && component.enabled_ && !component.enabledNow_ &&
          !component.destroyPending_)
        EnableComponent(component);
    }
  }
}

void World::Deactivate(SceneObject& object, DisableCause cause) {
  if (!object.activeInHierarchy_) return;
  ScratchList scratch(*this);
  std::vector<Ref<SceneObject>>& objects = *scratch;
  // The whole tree is marked inactive before the first disable handler runs, so no handler sees it
  // half switched off.
  CollectDeactivating(object, objects);
  for (const Ref<SceneObject>& ref : objects) {
    SceneObject* at = ref.TryGet();
    if (!at || at->activeInHierarchy_) continue;  // gone, or activated again meanwhile
    scheduler_->StopAllOnObject(*at);
    for (std::size_t i = 0; i < at->componentView_.size(); ++i) {
      // A disable handler may activate the object again; what is left of the list must then stay
      // enabled.
      if (at->activeInHierarchy_) break;
      DisableComponent(*at->componentView_[i], cause);
    }
  }
}

void World::CreateAndEnable(Component& component) {
  SceneObject& object = component.object();
  if (!component.created_) {
    component.created_ = true;
    Guard(component, "OnCreate", [&] { component.OnCreate(); });
  }
  // Tested after OnCreate, which may have disabled or destroyed the component or deactivated its
  // object.
  if (object.activeInHierarchy_ && component.enabled_ && !component.enabledNow_ &&
      !component.destroyPending_)
    EnableComponent(component);
}

void World::EnableComponent(Component& component) {
  if (component.enabledNow_) return;
  // Flag and list entries are in place before OnEnable runs, so a handler that disables its own
  // component is undone properly by DisableComponent.
  component.enabledNow_ = true;
  AddToLists(component);
  // Start runs once in a component's life. The queued flag keeps one that goes off and on before
  // its start from being queued twice.
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    pendingStarts_.push_back(&component);
  }
  Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component, DisableCause cause) {
  if (!component.enabledNow_) return;
  component.enabledNow_ = false;
  RemoveFromLists(component);
  // The cause can be read only while OnDisable runs. A start still queued is left there;
  // RunPendingStarts drops it if the component is off by then.
  component.disableCause_ = cause;
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
  component.disableCause_ = DisableCause::None;
}

// --- per-tick lists

void World::AddToLists(Component& component) {
  for (int list = 0; list < 3; ++list) {
    // A type enters only the lists whose handlers it has, so the others cost nothing per tick.
    if (!(component.type_->handlers & kListBits[list])) continue;
    if (component.listSlots_[list] != kNoSlot) continue;
    component.listSlots_[list] = static_cast<std::uint32_t>(lists_[list].items.size());
    lists_[list].items.push_back(&component);
  }
}

void World::RemoveFromLists(Component& component) {
  for (int list = 0; list < 3; ++list) {
    std::uint32_t slot = component.listSlots_[list];
    if (slot == kNoSlot) continue;
    // The entry becomes null and nothing moves, because RunList may be walking this very list.
    lists_[list].items[slot] = nullptr;
    ++lists_[list].holes;
    component.listSlots_[list] = kNoSlot;
  }
}

void World::CompactLists() {
  // Moving entries while a list is being walked would make RunList skip or repeat components.
  if (listsRunning_ > 0) return;
  for (int list = 0; list < 3; ++list) {
    TickList& tick = lists_[list];
    // Waits until half the entries are holes: of 10, four holes give 8 < 10 and stay, while five
    // are compacted away.
    if (tick.holes == 0 || tick.holes * 2 < tick.items.size()) continue;
    std::size_t kept = 0;
    for (Component* component : tick.items) {
      if (!component) continue;
      component->listSlots_[list] = static_cast<std::uint32_t>(kept);
      tick.items[kept++] = component;
    }
    tick.items.resize(kept);
    tick.holes = 0;
  }
}

void World::RunList(int list) {
  static constexpr const char* kNames[] = {"Update", "LateUpdate", "PhysicsStep"};
  static constexpr void (Component::*kHandlers[])() = {&Component::Update, &Component::LateUpdate,
                                                       &Component::PhysicsStep};
  TickList& tick = lists_[list];
  ++listsRunning_;
  const std::size_t count = tick.items.size();  // what is enabled meanwhile waits a tick
  // Goes by index, since a handler that enables components can make the list reallocate.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = tick.items[i];
    // A hole is a component disabled since it was listed. One that has not had its Start yet is
    // left out until RunPendingStarts has reached it.
    if (!component || !component->started_) continue;
    Guard(*component, kNames[list], [&] { (component->*kHandlers[list])(); });
  }
  --listsRunning_;
}

void World::RunPendingStarts() {
  // Starts run scene by scene, in the order the components were enabled.
  while (!pendingStarts_.empty()) {
    // Kept by reference: a start handler may destroy any of them at once. The lists are the
    // world's, kept between ticks, so that starting costs no allocation once they have grown.
    std::vector<Ref<Component>>& batch = startBatch_;
    batch.assign(pendingStarts_.begin(), pendingStarts_.end());
    // Emptied before any Start runs, so components enabled by those handlers form the next batch
    // of the outer loop.
    pendingStarts_.clear();
    std::vector<Scene*>& order = startScenes_;
    order.clear();
    for (const Ref<Component>& component : batch) {
      // Each reference is still alive here: destroying a component takes it out of pendingStarts_,
      // and no handler has run since the batch was copied.
      Scene* scene = component->object_->scene_;
      if (std::find(order.begin(), order.end(), scene) == order.end()) order.push_back(scene);
    }
    // A component without a scene counts as order 0.
    std::sort(order.begin(), order.end(),
              [](Scene* a, Scene* b) { return (a ? a->order_ : 0) < (b ? b->order_ : 0); });
    for (Scene* scene : order) {
      for (Ref<Component>& component : batch) {
        Component* c = component.TryGet();
        if (!c || c->object_->scene_ != scene) continue;
        // An emptied entry marks the component as dealt with, so the second pass below meets only
        // those left over.
        component.Reset();
        c->startQueued_ = false;
        // One that is not enabled now is queued again when it is.
        if (!c->enabledNow_ || c->started_) continue;
        // Set before the call, so Start is not called again even if it fails or switches its own
        // component off and on.
        c->started_ = true;
        Guard(*c, "Start", [&] { c->Start(); });
      }
    }
    // Anything whose scene changed meanwhile.
    for (const Ref<Component>& component : batch) {
      // A start handler may have moved the component to a scene whose turn was over; it still
      // starts in this batch.
      Component* c = component.TryGet();
      if (!c) continue;
      c->startQueued_ = false;
      if (!c->enabledNow_ || c->started_) continue;
      c->started_ = true;
      Guard(*c, "Start", [&] { c->Start(); });
    }
    batch.clear();
  }
}

// --- the tick

int World::AddPhaseHook(Phase phase, std::function<void()> hook) {
  // Hooks of one phase run in the order they were added. The id returned is the one stored here,
  // and ids are not reused.
  hooks_.push_back(Hook{nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void World::RemovePhaseHook(int id) {
  std::erase_if(hooks_, [&](const Hook& hook) { return hook.id == id; });
}

void World::RunHooks(Phase phase) {
  // Goes by index because a hook may add another; one added for the same phase still runs in this
  // pass.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    // A hook that throws is logged and the remaining hooks still run.
    try {
      hooks_[i].call();
    } catch (const std::exception& e) {
      log::Error("an engine phase hook threw: {}", e.what());
    } catch (...) {
      log::Error("an engine phase hook threw something that is not an exception");
    }
  }
}

// With 0 as the first argument, a scale that is not a number also ends up as 0.
void World::SetTimeScale(float scale) { clock_.timeScale = std::max(0.0f, scale); }

// Turns scaled time into whole steps and keeps the rest for the next tick. At scale 0.5 each tick
// adds half a step, so a step runs every second tick; at scale 2 two steps run per tick; at 0 none
// does.
void World::RunPhysicsSteps() {
  clock_.stepAccumulator += static_cast<double>(clock_.timeScale) * kStep;
  int steps = 0;
  // The small tolerance keeps rounding from delaying a step when the sum falls a hair short of a
  // whole one.
  while (clock_.stepAccumulator >= kStep - 1e-9 && steps < kMaxStepsPerTick) {
    clock_.stepAccumulator -= kStep;
    ++steps;
    clock_.inPhysicsStep = true;
    // Components enabled since the last run get their Start before their first physics step.
    RunPendingStarts();
    RunList(kPhysics);
    RunHooks(Phase::PhysicsSimulation);
    scheduler_->RunPhysicsStepWaits();
    clock_.inPhysicsStep = false;
  }
  // At the limit the remaining time is dropped, so a high time scale does not build up a backlog
  // of steps.
  if (steps == kMaxStepsPerTick) clock_.stepAccumulator = 0;
  // The tolerance above can leave a tiny negative rest.
  if (clock_.stepAccumulator < 0) clock_.stepAccumulator = 0;
}

void World::Tick() {
  if (quit_ || quitting_) return;
  ticking_ = true;
  // Counted first, so requests made during this tick carry its number and ProcessSceneOperations
  // keeps them for a later one.
  ++clock_.ticks;
  clock_.frameTime = clock_.timeScale * static_cast<float>(kStep);
  clock_.gameTime += static_cast<double>(clock_.timeScale) * kStep;

  RunHooks(Phase::Input);
  RunPhysicsSteps();
  // Comes before the starts and updates, so a scene loaded here has its components started and
  // updated in this same tick.
  ProcessSceneOperations();
  RunPendingStarts();
  RunList(kUpdate);
  scheduler_->RunDelayedCalls();
  scheduler_->RunTasks();
  scheduler_->RunRoutines();
  // A component first enabled during Update is skipped here, because its Start has not run; it
  // joins in the next tick.
  RunList(kLateUpdate);
  RunHooks(Phase::AfterLateUpdate);
  scheduler_->RunEndOfFrame();
  // Objects queued at any point of the tick are still usable by all the handlers above and are
  // destroyed only here.
  RunDeferredDestruction();
  RunHooks(Phase::EndOfTick);
  CompactLists();
  ticking_ = false;
  // Quitting waits until the tick is over, as it frees the objects and lists the tick was working
  // on.
  if (quitAtEndOfTick_) QuitNow();
}

// --- destruction

void World::QueueDestroy(SceneObject& object) {
  // A second request is ignored. The queue holds plain pointers, so DestroyTree must strike out an
  // object that is destroyed along with its parent.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyObjects_.push_back(&object);
}

void World::QueueDestroy(Component& component) {
  if (component.destroyPending_) return;
  // The flag works at once: Activate neither creates nor enables a component that is marked.
  component.destroyPending_ = true;
  destroyComponents_.push_back(&component);
}

void World::DestroyNow(SceneObject& object) {
  // Disable handlers run while the object still hangs in its tree; after that it is detached, then
  // destroyed.
  if (object.activeInHierarchy_) Deactivate(object, DisableCause::Destroyed);
  std::unique_ptr<SceneObject> owned;
  if (object.parent_) {
    SceneObject& parent = *object.parent_;
    std::erase(parent.children_, &object);
    auto it = std::find_if(parent.ownedChildren_.begin(), parent.ownedChildren_.end(),
                           [&](auto& p) { return p.get() == &object; });
    if (it == parent.ownedChildren_.end()) return;
    // Taken out of the owning list before DestroyTree, so the destroy handlers run on a tree the
    // parent no longer lists.
    owned = std::move(*it);
    parent.ownedChildren_.erase(it);
  } else if (object.scene_) {
    owned = object.scene_->TakeRoot(object);
  } else {
    return;
  }
  DestroyTree(std::move(owned));
}

// Takes a tree already detached from its owner. The first pass runs every destroy handler while
// all parts still exist, the second removes them from the indexes, lists, scheduler and queues.
// The memory is freed on return unless a live task may still reach it.
void World::DestroyTree(std::unique_ptr<SceneObject> root) {
  std::vector<SceneObject*> objects{root.get()};
  // The list grows while it is walked, which puts each parent before its children.
  for (std::size_t i = 0; i < objects.size(); ++i)
    for (SceneObject* child : objects[i]->children_) objects.push_back(child);
  bool keptByTasks = false;
  for (SceneObject* object : objects) {
    object->destroyPending_ = true;
    for (Component* component : object->componentView_) {
      component->destroyPending_ = true;
      // A component that was never created, such as one on an object that was never active, gets
      // no OnDestroy.
      if (component->created_ && (component->type_->handlers & kDefinesOnDestroy))
        Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
  }
  for (SceneObject* object : objects) {
    if (!object->isTemplate_) {
      IndexName(*object, false);
      IndexTag(*object, false);
    }
    for (Component* component : object->componentView_) {
      RemoveFromLists(*component);
      scheduler_->StopAll(*component);
      scheduler_->CancelInvoke(*component, {});
      std::erase(pendingStarts_, component);
      // It may have been queued for destruction itself; left there, RunDeferredDestruction would
      // free it a second time.
      std::erase(destroyComponents_, component);
      component->MarkDestroyed();
      keptByTasks |= component->liveTasks_ > 0;
    }
    keptByTasks |= object->zombieComponents_ > 0;
    std::erase(destroyObjects_, object);
    object->MarkDestroyed();
  }
  // One live task keeps the whole tree, since its parts point to each other.
  if (keptByTasks) zombieObjects_.push_back(std::move(root));
}

void World::FreeComponent(Component& component) {
  SceneObject& object = *component.object_;
  // Disabling comes first, so OnDisable precedes OnDestroy here just as it does when a whole
  // object is destroyed.
  if (component.enabledNow_) DisableComponent(component, DisableCause::Destroyed);
  if (component.created_ && (component.type_->handlers & kDefinesOnDestroy))
    Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  RemoveFromLists(component);
  scheduler_->StopAll(component);
  scheduler_->CancelInvoke(component, {});
  std::erase(pendingStarts_, &component);
  component.MarkDestroyed();
  std::erase(object.componentView_, &component);
  auto it = std::find_if(object.ownedComponents_.begin(), object.ownedComponents_.end(),
                         [&](auto& p) { return p.get() == &component; });
  std::unique_ptr<Component> owned = std::move(*it);
  object.ownedComponents_.erase(it);
  // With no live task the component is freed when this function returns.
  if (owned->liveTasks_ > 0) {
    ++object.zombieComponents_;  // the object stays while the task may still reach it
    zombies_.push_back(std::move(owned));
  }
}

void World::RunDeferredDestruction() {
  // Destroy handlers may destroy more; those go in the same tick.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    if (!destroyComponents_.empty()) {
      Component* component = destroyComponents_.front();
      // Removed before the call, because destroying one entry can change both queues. Components
      // go first, one per round, so those queued by a handler also come before the next object.
      destroyComponents_.erase(destroyComponents_.begin());
      FreeComponent(*component);
      continue;
    }
    SceneObject* object = destroyObjects_.front();
    destroyObjects_.erase(destroyObjects_.begin());
    DestroyNow(*object);
  }
  ReleaseZombies();
}

// Components are released before objects: each one lowers its object's count, so an object held
// only by them can go in the same call.
void World::ReleaseZombies() {
  std::erase_if(zombies_, [](const std::unique_ptr<Component>& c) {
    if (c->liveTasks_ > 0) return false;
    --c->object_->zombieComponents_;
    return true;
  });
  std::erase_if(zombieObjects_, [](const std::unique_ptr<SceneObject>& root) {
    // The tree goes only when none of its objects has a kept component and none of its components
    // a live task.
    std::vector<const SceneObject*> stack{root.get()};
    while (!stack.empty()) {
      const SceneObject* at = stack.back();
      stack.pop_back();
      if (at->zombieComponents_ > 0) return false;
      for (Component* c : at->componentView_)
        if (c->liveTasks_ > 0) return false;
      for (SceneObject* child : at->children_) stack.push_back(child);
    }
    return true;
  });
}

// --- focus and quitting

namespace {
template <typename F>
void ForEachEnabled(std::span<Scene* const> scenes, F&& visit) {
  // Everything is gathered before the first visit, because the handlers may change the trees.
  // References let a component destroyed by an earlier visit be skipped.
  std::vector<Ref<Component>> all;
  for (Scene* scene : scenes) {
    // Pushed in reverse so they are popped in order: with roots A and B, B is pushed first and A
    // is visited first, along with all its children.
    std::vector<SceneObject*> stack(scene->roots().rbegin(), scene->roots().rend());
    while (!stack.empty()) {
      SceneObject* at = stack.back();
      stack.pop_back();
      // An inactive object closes off its whole branch.
      if (!at->active()) continue;
      for (Component* c : at->components())
        if (c->isActiveAndEnabled()) all.emplace_back(c);
      auto kids = at->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
  }
  for (Ref<Component>& c : all)
    if (Component* live = c.TryGet()) visit(*live);
}
}  // namespace

void World::SetFocus(bool focused) {
  // Handlers hear only of changes, not of a repeated state.
  if (focused == focused_) return;
  focused_ = focused;
  ForEachEnabled(sceneView_, [&](Component& c) {
    Guard(c, "OnFocusChanged", [&] { ComponentAccess::Focus(c, focused); });
  });
}

void World::Quit() {
  // During a tick the wish is only noted, and Tick carries it out once its last phase is over.
  if (ticking_) {
    quitAtEndOfTick_ = true;
    return;
  }
  QuitNow();
}

void World::QuitNow() {
  // quitting_ stops a handler from starting the teardown again from within, and quit_ makes later
  // calls do nothing.
  if (quit_ || quitting_) return;
  quitting_ = true;
  OnQuitting.Raise();
  ForEachEnabled(sceneView_,
                 [&](Component& c) { Guard(c, "OnQuit", [&] { ComponentAccess::Quit(c); }); });
  // Copied, so the walk does not depend on sceneView_ while handlers run.
  std::vector<Scene*> scenes(sceneView_.begin(), sceneView_.end());
  for (Scene* scene : scenes)
    for (SceneObject* root : std::vector<SceneObject*>(scene->roots_.begin(), scene->roots_.end()))
      if (root->activeInHierarchy_) Deactivate(*root, DisableCause::Quitting);
  // All scheduled work is dropped before the objects it may refer to are destroyed.
  scheduler_->DropAll();
  for (Scene* scene : scenes) {
    scene->loaded_ = false;
    for (auto& root : scene->TakeAllRoots()) DestroyTree(std::move(root));
  }
  // Kept components and trees are freed now without waiting for their tasks.
  zombies_.clear();
  zombieObjects_.clear();
  sceneView_.clear();
  active_ = nullptr;
  // The scenes go last, since the objects destroyed above point to them.
  scenes_.clear();
  survivors_.reset();
  quit_ = true;
}

// --- Time

float Time::frameTime() {
  const World::Clock& clock = World::Get().clock();
  // Inside a physics step this is the fixed step whatever the time scale; the scale changes how
  // many steps run, not their length.
  return clock.inPhysicsStep ? static_cast<float>(kStep) : clock.frameTime;
}
double Time::gameTime() { return World::Get().clock().gameTime; }
// Worked out from the tick count and not summed up, so no rounding error builds up over a long
// run.
double Time::realTime() { return static_cast<double>(World::Get().clock().ticks) * kStep; }
std::int64_t Time::frameCount() { return World::Get().clock().ticks; }
float Time::timeScale() { return World::Get().clock().timeScale; }
void Time::SetTimeScale(float scale) { World::Get().SetTimeScale(scale); }
bool Time::inPhysicsStep() { return World::Get().clock().inPhysicsStep; }
double Time::wallClock() {
  using namespace std::chrono;
  // The system clock can be set back or forward, so the difference of two readings may be
  // negative.
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
