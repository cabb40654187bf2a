#pragma once

// A `SceneObject` is a node of a scene: a name, a tag, a layer, a pose, its own active flag,
// ordered children and ordered components. Its own flag, whether it is active in the hierarchy
// (its flag and every ancestor's), and each component's enabled flag are three different things.
//
// Activation is synchronous and re-entrant: see World. Objects are owned by their parent, roots
// by their scene; they are destroyed at the end of the tick unless destroyed immediately.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/scene/value.h"

namespace engine {

class Component;
class Scene;
class TypeInfo;
class World;

/// dynamic_cast<T*>(component), remembered for each class of component (component.h).
template <typename T>
T* CastComponent(Component* component);

class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  // --- identity -------------------------------------------------------------------------------
  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }  ///< 0..31.
  void SetLayer(int layer);
  std::string DebugName() const override;
  /// "Parent/Child" from the root.
  std::string Path() const;

  // --- activation -----------------------------------------------------------------------------
  /// The object's own flag.
  bool activeSelf() const { return activeSelf_; }
  /// Its flag and every ancestor's, and it lives in a loaded scene or under a template.
  bool active() const { return activeInHierarchy_; }
  /// Runs creation and enable (or disable) handlers of the subtree before it returns.
  void SetActive(bool active);
  /// Destroyed at the end of this tick; disable and destroy handlers run then.
  void Destroy();
  /// Destroyed now.
  void DestroyImmediate();
  bool destroying() const { return destroyPending_; }

  // --- hierarchy ------------------------------------------------------------------------------
  SceneObject* parent() const { return parent_; }
  SceneObject& root();
  /// The scene this object belongs to; null for templates.
  Scene* scene() const { return scene_; }
  /// Direct children in authored order, inactive ones included.
  std::span<SceneObject* const> children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const;
  /// A direct child by name, or a "a/b" path below this object; inactive objects included.
  SceneObject* FindChild(std::string_view path) const;
  bool IsChildOf(const SceneObject& ancestor) const;
  /// Moves this object under `parent` (null: a root of the parent's, or its own, scene). Keeps
  /// the world pose unless `keepWorldPose` is false. Into an inactive parent it is disabled at
  /// once; a move between scenes runs no handler when the active state does not change.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  /// Moves a root to another scene.
  void MoveToScene(Scene& scene);
  /// Kept when its scene is unloaded, where it is in the hierarchy: the root it is under when
  /// that happens is kept with it.
  void SurviveSceneChanges();
  /// This object or one below it asked to survive.
  bool AnySurvives() const;

  // --- pose -----------------------------------------------------------------------------------
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);
  /// Euler angles in degrees, each 0..360, applied z, then x, then y.
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const;
  glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetEulerAngles(glm::vec3 degrees);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  /// Turns the object so that its forward axis points at `target`, with no roll against
  /// `worldUp`. A zero or vertical direction leaves a valid rotation.
  void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
  void Translate(glm::vec3 offset, bool inWorldSpace = false);
  void Rotate(glm::vec3 eulerDegrees, bool inWorldSpace = false);

  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const;
  /// Point and vector transforms apply scale; direction transforms do not.
  glm::vec3 TransformPoint(glm::vec3 point) const;
  glm::vec3 InverseTransformPoint(glm::vec3 point) const;
  glm::vec3 TransformVector(glm::vec3 vector) const;
  glm::vec3 InverseTransformVector(glm::vec3 vector) const;
  glm::vec3 TransformDirection(glm::vec3 direction) const;
  glm::vec3 InverseTransformDirection(glm::vec3 direction) const;

  /// Counts changes that must not be drawn as motion: activation, re-parenting and `SnapPose`.
  /// The renderer does not interpolate across a change of this number.
  std::uint32_t poseEpoch() const { return poseEpoch_; }
  /// The next picture shows the present pose without blending from the last tick's.
  void SnapPose() { ++poseEpoch_; }
  /// Counts every change of the world pose; cheap to compare.
  std::uint32_t poseVersion() const;
  /// Counts, over the whole run, each time a world pose that had been read became out of date.
  /// While it stands still, no pose read since has changed: mirrors of poses (the physics) can
  /// skip looking.
  static std::uint64_t poseChangeCount() { return poseChanges_; }

  // --- components -----------------------------------------------------------------------------
  std::span<Component* const> components() const { return componentView_; }
  /// Adds a component; on an active object its creation and enable handlers run before return.
  template <typename T>
  T& AddComponent();
  Component& AddComponent(const TypeInfo& type);
  /// The first component that is a T (base classes and interfaces match), or null.
  template <typename T>
  T* GetComponent() const {
    for (Component* component : componentView_)
      if (T* match = CastComponent<T>(component)) return match;
    return nullptr;
  }
  /// Every component of this object alone that is a T, in order.
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (Component* component : componentView_)
      if (T* match = CastComponent<T>(component)) out.push_back(match);
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  /// Depth first from this object, itself included; inactive descendants are skipped unless
  /// `includeInactive`. On this object itself it works while it is inactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* own = GetComponent<T>()) return own;
    for (SceneObject* child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren(out, includeInactive);
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  /// This object first, then the nearest ancestor that has one.
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* at = this; at; at = at->parent_)
      if (T* found = at->GetComponent<T>()) return found;
    return nullptr;
  }

  // --- building: for loaders and copying, before the object joins a scene; no handler runs --
  /// Sets the own flag alone.
  void SetActiveFlag(bool active) { activeSelf_ = active; }
  /// Adds a component that is neither created nor enabled yet.
  Component& AddDetachedComponent(const TypeInfo& type);
  /// Takes a child that belongs to no object or scene yet, at the end of the children.
  SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
  /// Marks a tree as a template: never active, never in a scene, not found by name.
  void MarkAsTemplate();
  bool isTemplate() const { return isTemplate_; }

  // --- operations by name ---------------------------------------------------------------------
  /// Calls the named operation on every component of this object that has it, in component order,
  /// disabled components and inactive objects included. Returns how many received it. "Start"
  /// and "OnDestroy" reach the start and destroy handlers without changing the object's life.
  int Send(std::string_view operation, const Value& argument = {});
  /// As Send; logs an error when no component receives it.
  int SendRequired(std::string_view operation, const Value& argument = {});
  /// Send on this object and every descendant (inactive ones too), depth first.
  int Broadcast(std::string_view operation, const Value& argument = {});

 private:
  friend class World;
  friend class Component;
  friend class Scene;

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    for (Component* component : componentView_)
      if (T* match = CastComponent<T>(component)) out.push_back(match);
    for (SceneObject* child : children_)
      if (includeInactive || child->activeSelf_) child->CollectInChildren(out, includeInactive);
  }

  void MarkPoseChanged();
  void UpdateWorldMatrix() const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool survives_ = false;
  bool isTemplate_ = false;

  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> ownedChildren_;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> ownedComponents_;
  std::vector<Component*> componentView_;

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  std::optional<glm::vec3> eulerHint_;  // the angles last written, read back without drift
  mutable glm::mat4 world_{1};
  mutable bool worldDirty_ = true;
  static inline std::uint64_t poseChanges_ = 0;
  std::uint32_t poseEpoch_ = 0;
  mutable std::uint32_t poseVersion_ = 0;
  std::uint32_t zombieComponents_ = 0;  // destroyed alone, kept for their tasks
  std::uint32_t nameSlot_ = ~0u;        // place in the world's index by name
  std::uint32_t tagSlot_ = ~0u;         // and by tag
};

}  // namespace engine

#include "engine/scene/component.h"

template <typename T>
T& engine::SceneObject::AddComponent() {
  return dynamic_cast<T&>(AddComponent(TypeOf<T>()));
}
