/*
 * Implements one node of the scene tree: its identity, activation, place in the hierarchy, pose,
 * components and calls by name. Local pose values are the stored truth; the world matrix is a
 * cache that setters mark dirty down the subtree and reads rebuild from the parent down.
 * Structural changes keep an owning list and a raw pointer view in step, then compare the active
 * state before and after and hand any change to World, which runs the handlers. This code reads
 * the hierarchy's active flag but does not write it. Building methods such as AdoptChild and
 * AddDetachedComponent run no handlers.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>

#include "engine/math/angles.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

bool InWorld(const SceneObject& object) { return object.scene() != nullptr && World::Exists(); }

// Whether an object with its own flag set would be active where it is.
bool PlaceIsActive(const SceneObject& object) {
  // A child follows its parent's state in the hierarchy, a root its scene's loaded flag. The
  // object's own flag is left out, so callers combine the two themselves.
  if (object.parent()) return object.parent()->active();
  return object.scene() && object.scene()->loaded();
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// The order has to be spelled out: members die in reverse order of declaration, which would take
// the components before the children. Each raw view is emptied ahead of its owning list, so it
// holds no dangling pointers while destructors run.
SceneObject::~SceneObject() {
  // Children first, then components, so that nothing outlives what it belongs to.
  children_.clear();
  ownedChildren_.clear();
  componentView_.clear();
  ownedComponents_.clear();
}

void SceneObject::SetName(std::string name) {
  if (name == name_) return;
  const bool indexed = InWorld(*this);
  // The index call with false must come while name_ still holds the old name, and the one with
  // true after the change. SetTag follows the same order.
  if (indexed) World::Get().IndexName(*this, false);
  name_ = std::move(name);
  if (indexed) World::Get().IndexName(*this, true);
}

void SceneObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  const bool indexed = InWorld(*this);
  if (indexed) World::Get().IndexTag(*this, false);
  tag_ = std::move(tag);
  if (indexed) World::Get().IndexTag(*this, true);
}

// Out-of-range layers are pulled to the nearest end: 40 becomes 31 and -1 becomes 0.
void SceneObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

std::string SceneObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

std::string SceneObject::DebugName() const {
  if (isTemplate_) return "template:" + Path();
  // For a child Gun of root Ship in scene Level this gives "Level:/Ship/Gun".
  return (scene_ ? scene_->name() : std::string("(no scene)")) + ":/" + Path();
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // The own flag is stored even when nothing else happens, so a template or an object outside the
  // world carries it along until it is placed.
  activeSelf_ = active;
  if (isTemplate_ || !InWorld(*this)) return;
  World& world = World::Get();
  if (active) {
    // Under an inactive parent, or in a scene that is not loaded, only the flag changes and no
    // handler runs.
    if (PlaceIsActive(*this)) {
      SceneObject* self = this;
      world.Activate(std::span<SceneObject* const>(&self, 1));
    }
  } else if (activeInHierarchy_) {
    // Reached only if the object was active in the hierarchy; one already held inactive by an
    // ancestor has nothing to disable.
    world.Deactivate(*this, DisableCause::Deactivated);
  }
}

void SceneObject::Destroy() {
  // A second request in the same tick does nothing once the first is pending.
  if (destroyPending_ || isTemplate_) return;
  if (!InWorld(*this)) return;
  World::Get().QueueDestroy(*this);
}

void SceneObject::DestroyImmediate() {
  if (!InWorld(*this)) return;
  World::Get().DestroyNow(*this);
}

SceneObject& SceneObject::root() {
  SceneObject* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

SceneObject& SceneObject::child(std::size_t index) const {
  if (index >= children_.size()) {
    throw std::out_of_range(fmt::format("{} has {} children; asked for child {}", DebugName(),
                                        children_.size(), index));
  }
  return *children_[index];
}

// Walks one path part at a time and takes the first child with that exact name, without
// backtracking: if two children are called "a" and only the second has a "b", "a/b" finds nothing.
// Empty parts and "." are skipped, and ".." climbs, giving null above a root. A name containing a
// slash cannot be matched.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      continue;
    }
    const SceneObject* next = nullptr;
    for (SceneObject* child : at->children_)
      if (child->name_ == part) {
        next = child;
        break;
      }
    at = next;
  }
  // A path that ends where it began, such as "", "." or "a/..", gives null, not this object.
  return const_cast<SceneObject*>(at == this ? nullptr : at);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  // Starts at the object itself, so it counts as its own child; SetParent relies on this to refuse
  // an object as its own parent.
  for (const SceneObject* at = this; at; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  // The same parent means nothing to do. Null on an object with neither parent nor scene is let
  // through, to reach the error below.
  if (parent == parent_ && (parent || scene_)) return;
  if (parent && parent->IsChildOf(*this)) {
    log::Error("{} cannot become a child of its own descendant {}", DebugName(),
               parent->DebugName());
    return;
  }
  // The world pose and active state are read before parent_ changes, because the pose getters walk
  // the parent chain and would otherwise answer for the new place.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  const bool wasActive = activeInHierarchy_;

  // Take ownership out of the old place.
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    // The view and the owning list both lose the object; `self` keeps it alive until the new place
    // takes it.
    std::erase(parent_->children_, this);
    auto& owned = parent_->ownedChildren_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == this; });
    self = std::move(*it);
    owned.erase(it);
  } else if (scene_) {
    self = scene_->TakeRoot(*this);
  } else {
    log::Error("{} is not in a scene and cannot be moved", DebugName());
    return;
  }

  Scene* oldScene = scene_;
  parent_ = parent;
  if (parent) {
    parent->ownedChildren_.push_back(std::move(self));
    parent->children_.push_back(this);
  } else {
    oldScene->AddRoot(std::move(self));
  }
  // Read from the new parent, since this object's scene_ is still the old one. A move within one
  // scene skips the walk over the subtree.
  Scene* newScene = parent ? parent->scene_ : oldScene;
  if (newScene != oldScene) {
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
      SceneObject* at = stack.back();
      stack.pop_back();
      at->scene_ = newScene;
      for (SceneObject* child : at->children_) stack.push_back(child);
    }
  }

  if (keepWorldPose) {
    if (parent) {
      // Solves for the local values that give the saved world pose under the new parent. For
      // scale, world 6 under a parent of 2 becomes 3; a parent axis of 0 gives 0 in place of a
      // division by zero.
      localPosition_ = parent->InverseTransformPoint(worldPosition);
      localRotation_ = glm::inverse(parent->rotation()) * worldRotation;
      const glm::vec3 parentScale = parent->lossyScale();
      localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
    // The remembered angles describe the rotation just replaced.
    eulerHint_.reset();
  }
  // MarkPoseChanged stops at an object that is already dirty, so the flag is cleared to make sure
  // the change is counted and passed down.
  worldDirty_ = false;  // force the propagation below
  MarkPoseChanged();
  ++poseEpoch_;

  // Handlers run last, when ownership, scene and pose are settled, and only if the active state
  // differs from the one saved at the start.
  const bool nowActive = activeSelf_ && PlaceIsActive(*this) && !isTemplate_;
  if (World::Exists() && !isTemplate_) {
    if (wasActive && !nowActive) {
      World::Get().Deactivate(*this, DisableCause::Deactivated);
    } else if (!wasActive && nowActive) {
      SceneObject* me = this;
      World::Get().Activate(std::span<SceneObject* const>(&me, 1));
    }
  }
}

void SceneObject::MoveToScene(Scene& scene) {
  if (parent_) {
    log::Error("{} is not a root and cannot move to scene {}", DebugName(), scene.name());
    return;
  }
  // An object in no scene is left alone without a log entry.
  if (!scene_ || scene_ == &scene) return;
  const bool wasActive = activeInHierarchy_;
  std::unique_ptr<SceneObject> self = scene_->TakeRoot(*this);
  scene.AddRoot(std::move(self));
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* at = stack.back();
    stack.pop_back();
    at->scene_ = &scene;
    for (SceneObject* child : at->children_) stack.push_back(child);
  }
  // The object is a root, so its own flag and the loaded state of the target scene decide alone.
  // Its local pose is its world pose, so no pose work is needed.
  const bool nowActive = activeSelf_ && scene.loaded();
  if (wasActive && !nowActive) World::Get().Deactivate(*this, DisableCause::Deactivated);
  if (!wasActive && nowActive) {
    SceneObject* me = this;
    World::Get().Activate(std::span<SceneObject* const>(&me, 1));
  }
}

void SceneObject::SurviveSceneChanges() { survives_ = true; }

bool SceneObject::AnySurvives() const {
  if (survives_) return true;
  for (const SceneObject* child : children_)
    if (child->AnySurvives()) return true;
  return false;
}

// --- pose ---------------------------------------------------------------------------------------

void SceneObject::MarkPoseChanged() {
  if (worldDirty_) return;  // a dirty object's descendants are dirty already
  worldDirty_ = true;
  // Counts objects that turn dirty, not calls: moving a clean parent with two clean children adds
  // 3, and moving it again before any read adds nothing.
  ++poseChanges_;
  for (SceneObject* child : children_) child->MarkPoseChanged();
}

void SceneObject::UpdateWorldMatrix() const {
  if (!worldDirty_) return;
  // Applied to a point from right to left: scale, then rotation, then translation.
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  // Asking the parent first refreshes every ancestor, so a clean object never has a dirty one
  // above it. The early return in MarkPoseChanged depends on that.
  world_ = parent_ ? parent_->localToWorld() * local : local;
  worldDirty_ = false;
  ++poseVersion_;
}

std::uint32_t SceneObject::poseVersion() const {
  // The version grows only when the matrix is rebuilt, so a pending change must be applied before
  // counting. Ancestors' versions are added: with 2 here and 3 in a root parent the result is 5,
  // and after the parent moves it is 3 + 4 = 7. Several changes between two reads count once.
  UpdateWorldMatrix();
  return poseVersion_ + (parent_ ? parent_->poseVersion() : 0);
}

const glm::mat4& SceneObject::localToWorld() const {
  UpdateWorldMatrix();
  // A reference into the cache: a later read after a pose change overwrites what it shows, so copy
  // the matrix to keep an old pose.
  return world_;
}

// Inverted anew on each call; keep the result when transforming many points.
glm::mat4 SceneObject::worldToLocal() const { return glm::inverse(localToWorld()); }

void SceneObject::SetLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  MarkPoseChanged();
}

void SceneObject::SetLocalRotation(glm::quat rotation) {
  localRotation_ = glm::normalize(rotation);
  // Without this, localEulerAngles would go on returning the angles of the earlier rotation.
  eulerHint_.reset();
  MarkPoseChanged();
}

void SceneObject::SetLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  MarkPoseChanged();
}

glm::vec3 SceneObject::localEulerAngles() const {
  // One rotation has many sets of angles, so converting back from the quaternion could return
  // others than those written.
  if (eulerHint_) return *eulerHint_;
  return ToEuler(localRotation_);
}

void SceneObject::SetLocalEulerAngles(glm::vec3 degrees) {
  localRotation_ = FromEuler(degrees);
  eulerHint_ = glm::vec3(NormalizeAngle360(degrees.x), NormalizeAngle360(degrees.y),
                         NormalizeAngle360(degrees.z));
  MarkPoseChanged();
}

glm::vec3 SceneObject::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat SceneObject::rotation() const {
  // Composed from quaternions and not taken from the matrix, so scale cannot distort it.
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 SceneObject::eulerAngles() const { return ToEuler(rotation()); }

glm::vec3 SceneObject::lossyScale() const {
  if (!parent_) return localScale_;  // exact, where the matrix would give it back with wobble
  const glm::mat4& m = localToWorld();
  // Removing the world rotation leaves scale on the diagonal. Where a scaled parent holds a
  // rotated child, the matrix also carries skew; those off-diagonal parts are dropped, which makes
  // the result approximate.
  glm::mat3 unrotated = glm::mat3_cast(glm::inverse(rotation())) * glm::mat3(m);
  return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void SceneObject::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(glm::quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(glm::vec3 degrees) {
  if (!parent_) {
    // For a root, world and local angles are the same, so this path keeps the written angles for
    // localEulerAngles; the path through SetRotation discards them.
    SetLocalEulerAngles(degrees);
  } else {
    SetRotation(FromEuler(degrees));
  }
}

void SceneObject::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 SceneObject::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 SceneObject::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 SceneObject::up() const { return rotation() * glm::vec3(0, 1, 0); }

void SceneObject::LookAt(glm::vec3 target, glm::vec3 worldUp) {
  SetRotation(LookRotation(target - position(), worldUp));
}

void SceneObject::Translate(glm::vec3 offset, bool inWorldSpace) {
  // A local offset is turned but not scaled, so an offset of length 2 moves the object 2 world
  // units whatever its scale.
  SetPosition(position() + (inWorldSpace ? offset : TransformDirection(offset)));
}

void SceneObject::Rotate(glm::vec3 eulerDegrees, bool inWorldSpace) {
  const glm::quat turn = FromEuler(eulerDegrees);
  if (inWorldSpace) {
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    SetRotation(turn * rotation());
  } else {
    SetLocalRotation(localRotation_ * turn);
  }
}

glm::vec3 SceneObject::TransformPoint(glm::vec3 point) const {
  // A fourth component of 1 lets the translation apply; the vector versions pass 0 to leave it
  // out.
  return glm::vec3(localToWorld() * glm::vec4(point, 1));
}
glm::vec3 SceneObject::InverseTransformPoint(glm::vec3 point) const {
  return glm::vec3(worldToLocal() * glm::vec4(point, 1));
}
glm::vec3 SceneObject::TransformVector(glm::vec3 vector) const {
  return glm::vec3(localToWorld() * glm::vec4(vector, 0));
}
glm::vec3 SceneObject::InverseTransformVector(glm::vec3 vector) const {
  return glm::vec3(worldToLocal() * glm::vec4(vector, 0));
}
glm::vec3 SceneObject::TransformDirection(glm::vec3 direction) const {
  return rotation() * direction;
}
glm::vec3 SceneObject::InverseTransformDirection(glm::vec3 direction) const {
  return glm::inverse(rotation()) * direction;
}

// --- components ---------------------------------------------------------------------------------

Component& SceneObject::AddComponent(const TypeInfo& type) {
  Component& component = AddDetachedComponent(type);
  // On an inactive object the component is only attached, and no handler runs here.
  if (activeInHierarchy_ && World::Exists()) World::Get().CreateAndEnable(component);
  return component;
}

Component& SceneObject::AddDetachedComponent(const TypeInfo& type) {
  // A type without a factory is refused before anything is attached, so the object stays
  // unchanged.
  if (!type.createComponent) {
    throw std::logic_error(
        fmt::format("{} cannot be added to {}: it is abstract", type.name, DebugName()));
  }
  std::unique_ptr<Component> made = type.createComponent();
  Component& component = *made;
  // Set after construction, so a component's constructor cannot yet use its object or type;
  // handlers started by AddComponent can.
  component.object_ = this;
  component.type_ = &type;
  ownedComponents_.push_back(std::move(made));
  componentView_.push_back(&component);
  return component;
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
  // Taken before the pointer is moved into the owning list; the object itself stays at the same
  // address.
  SceneObject& adopted = *child;
  adopted.parent_ = this;
  std::vector<SceneObject*> stack{&adopted};
  while (!stack.empty()) {
    SceneObject* at = stack.back();
    stack.pop_back();
    // The whole subtree takes on this object's scene and template state, so a tree built apart
    // agrees with where it lands.
    at->scene_ = scene_;
    at->isTemplate_ = isTemplate_;
    for (SceneObject* grandchild : at->children_) stack.push_back(grandchild);
  }
  ownedChildren_.push_back(std::move(child));
  children_.push_back(&adopted);
  adopted.MarkPoseChanged();
  return adopted;
}

void SceneObject::MarkAsTemplate() {
  isTemplate_ = true;
  for (SceneObject* child : children_) child->MarkAsTemplate();
}

namespace {

// The receivers of a call by name, kept by reference so that a receiver may destroy another.
template <typename F>
int ForEachComponent(std::span<Component* const> view, F&& visit) {
  // Up to 16 receivers are held on the stack; with 17 or more, all are read from the vector.
  constexpr std::size_t kInline = 16;
  std::array<Ref<Component>, kInline> inline_;
  std::vector<Ref<Component>> spill;
  // The receivers are fixed before the first call, so components added by one of them are not
  // visited this time.
  const std::size_t count = view.size();
  if (count > kInline) spill.assign(view.begin(), view.end());
  for (std::size_t i = 0; i < count && i < kInline; ++i) inline_[i] = view[i];
  int received = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = (count > kInline ? spill[i] : inline_[i]).TryGet();
    if (component && visit(*component)) ++received;
  }
  return received;
}

}  // namespace

int SceneObject::Send(std::string_view operation, const Value& argument) {
  const bool start = operation == "Start";
  const bool destroy = operation == "OnDestroy";
  return ForEachComponent(componentView_, [&](Component& component) {
    const TypeInfo& type = component.type();
    try {
      if (start || destroy) {
        // These two names bypass the lookup by name and ignore the argument. A type that does not
        // define the handler is not counted as a receiver.
        if (!(type.handlers & (start ? kDefinesStart : kDefinesOnDestroy))) return false;
        if (start) {
          component.Start();
        } else {
          component.OnDestroy();
        }
        return true;
      }
      return type.Call(&component, operation, argument);
    } catch (const std::exception& e) {
      log::Error("{}: {} threw: {}", component.DebugName(), operation, e.what());
      // A receiver that throws still counts as reached, and the components after it still get the
      // call. SendRequired therefore does not also report that nothing received it.
      return true;
    } catch (...) {
      log::Error("{}: {} threw something that is not an exception", component.DebugName(),
                 operation);
      return true;
    }
  });
}

int SceneObject::SendRequired(std::string_view operation, const Value& argument) {
  int received = Send(operation, argument);
  if (received == 0) log::Error("{}: nothing received {}", DebugName(), operation);
  return received;
}

int SceneObject::Broadcast(std::string_view operation, const Value& argument) {
  int received = Send(operation, argument);
  // Copied after this object's own components have run, so children they add are included, while
  // those added during the loop are not. A child destroyed by an earlier sibling's receiver is
  // skipped.
  std::vector<Ref<SceneObject>> children(children_.begin(), children_.end());
  for (const Ref<SceneObject>& child : children)
    if (SceneObject* c = child.TryGet()) received += c->Broadcast(operation, argument);
  return received;
}

}  // namespace engine
