#pragma once

// `Component` is the base of everything that a scene object does. Its handlers are virtual and
// protected; an override replaces its base's. A component that does not override `Update`,
// `LateUpdate` or `PhysicsStep` costs nothing per tick. The order of a tick is in World.
//
// Handlers: OnCreate (once, at the object's first activation, also when the component is
// disabled), OnEnable, Start (once, before the first update or physics step in which the
// component is enabled and active), Update, LateUpdate, PhysicsStep, OnDisable, OnDestroy,
// contacts and triggers (physics), OnFocusChanged and OnQuit.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {

class Collider;
struct Contact;
class Routine;
class World;

/// Why a disable handler runs.
enum class DisableCause {
  None,
  ComponentDisabled,  ///< The component's own flag was cleared.
  Deactivated,        ///< The object or an ancestor was deactivated.
  Destroyed,          ///< The object or component is being destroyed.
  SceneUnloading,     ///< Its scene is being unloaded.
  Quitting,           ///< The game is shutting down.
};

/// Identifies one running routine, to stop it alone.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Component : public Object {
 public:
  Component();
  ~Component() override;

  /// The object this component belongs to.
  SceneObject& object() const { return *object_; }
  const std::string& name() const { return object_->name(); }
  const TypeInfo& type() const { return *type_; }
  std::string DebugName() const override;

  bool enabled() const { return enabled_; }
  /// Enabling on an active object runs OnEnable (and later Start) at once; disabling runs
  /// OnDisable.
  void SetEnabled(bool enabled);
  /// Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledNow_; }
  /// Inside OnDisable: why it is running.
  DisableCause disableCause() const { return disableCause_; }
  /// Sets the flag alone, for loaders and copying; no handler runs.
  void SetEnabledFlag(bool enabled) { enabled_ = enabled; }
  /// Destroys this component alone, at the end of the tick.
  void Destroy();
  bool destroying() const { return destroyPending_; }

  // --- shortcuts to the object ----------------------------------------------------------------
  template <typename T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return object_->GetComponentInChildren<T>(includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
  }

  // --- routines -------------------------------------------------------------------------------
  /// Runs the routine's first step now; it belongs to this component and ends when its object is
  /// deactivated. On an inactive object it only logs.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  /// Stops this component's routines only, nested ones included; from inside one of them, that
  /// one runs on to its next wait.
  void StopAllRoutines();

  // --- delayed calls (game time; they outlive deactivation, not destruction) ------------------
  /// Calls the named operation of this component (its own or a base's) after `seconds` of game
  /// time.
  void Invoke(std::string_view operation, float seconds);
  void InvokeRepeating(std::string_view operation, float seconds, float period);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking(std::string_view operation) const;

  static void Describe(Type<Component>& type);

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void PhysicsStep() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnContactEnter(const Contact& contact) {}
  virtual void OnContactStay(const Contact& contact) {}
  virtual void OnContactExit(const Contact& contact) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnFocusChanged(bool focused) {}
  virtual void OnQuit() {}

 private:
  friend class World;
  friend class SceneObject;
  friend class ComponentAccess;
  template <typename T>
  friend T* CastComponent(Component* component);

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enabledNow_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
  DisableCause disableCause_ = DisableCause::None;
  std::uint32_t routines_ = 0;                    // live routines owned by this component
  std::uint32_t liveTasks_ = 0;                   // tasks that keep this component's memory
  std::uint32_t listSlots_[3] = {~0u, ~0u, ~0u};  // index in the per-tick lists, or ~0u
};

/// Lets engine modules (physics, input) call the protected handlers.
class ComponentAccess {
 public:
  static void ContactEnter(Component& c, const Contact& contact) { c.OnContactEnter(contact); }
  static void ContactStay(Component& c, const Contact& contact) { c.OnContactStay(contact); }
  static void ContactExit(Component& c, const Contact& contact) { c.OnContactExit(contact); }
  static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
  static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
  static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
  /// Tasks that keep the component's memory; World frees a destroyed component at zero.
  static std::uint32_t& LiveTasks(Component& c) { return c.liveTasks_; }
  /// Live routines, kept by the scheduler so that stopping none costs nothing.
  static std::uint32_t& Routines(Component& c) { return c.routines_; }
  static void Focus(Component& c, bool focused) { c.OnFocusChanged(focused); }
  static void Quit(Component& c) { c.OnQuit(); }
};

namespace detail {

// Finds out which per-tick handlers a class overrides. Handlers are protected, so the probe
// derives from the class to name them.
template <typename T>
struct HandlerProbe : T {
  static unsigned Mask() {
    unsigned mask = 0;
    if (!std::is_same_v<decltype(&HandlerProbe::Update), void (Component::*)()>)
      mask |= kHandlesUpdate;
    if (!std::is_same_v<decltype(&HandlerProbe::LateUpdate), void (Component::*)()>)
      mask |= kHandlesLateUpdate;
    if (!std::is_same_v<decltype(&HandlerProbe::PhysicsStep), void (Component::*)()>)
      mask |= kHandlesPhysicsStep;
    if (!std::is_same_v<decltype(&HandlerProbe::Start), void (Component::*)()>)
      mask |= kDefinesStart;
    if (!std::is_same_v<decltype(&HandlerProbe::OnDestroy), void (Component::*)()>)
      mask |= kDefinesOnDestroy;
    return mask;
  }
};

template <typename T, typename Base>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
    TypeInfo& info = TypeSlot<T>();
    info.name = name;
    info.kind = TypeInfo::Kind::Component;
    if constexpr (!std::is_same_v<T, Base>) info.base = &TypeSlot<Base>();
    info.abstract = std::is_abstract_v<T>;
    static_assert(!std::is_final_v<T>,
                  "a component class cannot be final: registration derives from it to find out "
                  "which handlers it overrides");
    info.handlers = HandlerProbe<T>::Mask();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    }
    info.self = [](void* root) -> void* { return static_cast<T*>(static_cast<Component*>(root)); };
    Type<T> builder(info);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    RegisterType(info);
  }
};

}  // namespace detail
}  // namespace engine

namespace engine::detail {
inline constexpr std::int32_t kCastUnknown = INT32_MAX;
inline constexpr std::int32_t kCastNone = INT32_MIN;
std::uint32_t NewCastSlot(const TypeInfo& type);
inline std::uint32_t CastSlot(const TypeInfo& type) {
  return type.castSlot != ~0u ? type.castSlot : NewCastSlot(type);
}
}  // namespace engine::detail

// From a component of one class, dynamic_cast<T*> always gives the same offset, or none, so it
// is worked out once per class. Finding components by class is the scene's commonest question,
// and a dynamic cast walks the class tree and compares type names on every call.
template <typename T>
T* engine::CastComponent(Component* component) {
  const TypeInfo* type = component->type_;
  if (!type) return dynamic_cast<T*>(component);
  // By cast slot of the component's class: the offset from the component to its T, once known.
  static std::vector<std::int32_t> offsets;
  const std::uint32_t slot = detail::CastSlot(*type);
  if (slot >= offsets.size()) offsets.resize(slot + 1, detail::kCastUnknown);
  std::int32_t& offset = offsets[slot];
  if (offset == detail::kCastUnknown) {
    T* match = dynamic_cast<T*>(component);
    offset = match ? static_cast<std::int32_t>(reinterpret_cast<const char*>(match) -
                                               reinterpret_cast<const char*>(component))
                   : detail::kCastNone;
  }
  if (offset == detail::kCastNone) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

#define VANTORR_CONCAT_INNER(a, b) a##b
#define VANTORR_CONCAT(a, b) VANTORR_CONCAT_INNER(a, b)

/// Registers a component class under its own name; write it once, in the class's source file.
#define REGISTER_COMPONENT(T, Base)                                                                \
  static const ::engine::detail::ComponentRegistrar<T, Base> VANTORR_CONCAT(kRegisteredComponent_, \
                                                                            __LINE__)(#T)
