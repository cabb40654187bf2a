#pragma once

// `Ref<T>` is the one way to keep a scene object or a component. It is weak: it tests false once
// its target is destroyed, and following it then, or following an empty one, throws
// `DeadReference`. Its identity (`id()`) is the target's, never reused, so it is a stable map key
// and sorts in creation order. `T` may be `SceneObject`, any component class or any interface a
// component implements.

#include <compare>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

class DeadReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowDeadReference(const char* type, bool empty);

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// From a live object; `nullptr` gives an empty reference.
  Ref(T* target) { Assign(target); }
  Ref(T& target) { Assign(&target); }

  Ref(const Ref& other) : life_(other.life_), pointer_(other.pointer_) { Retain(); }
  Ref(Ref&& other) noexcept : life_(other.life_), pointer_(other.pointer_) {
    other.life_ = nullptr;
    other.pointer_ = nullptr;
  }
  /// From a reference to a derived class.
  template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : life_(other.life()), pointer_(other.Peek()) {
    Retain();
  }
  ~Ref() { Drop(); }

  Ref& operator=(const Ref& other) {
    if (this != &other) {
      detail::Life* life = other.life_;
      if (life) detail::Retain(life);
      Drop();
      life_ = life;
      pointer_ = other.pointer_;
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Drop();
      life_ = other.life_;
      pointer_ = other.pointer_;
      other.life_ = nullptr;
      other.pointer_ = nullptr;
    }
    return *this;
  }

  /// True while the target lives.
  explicit operator bool() const { return life_ && life_->target; }
  bool alive() const { return static_cast<bool>(*this); }
  /// True when this never pointed at anything (as opposed to a target that died).
  bool empty() const { return life_ == nullptr; }

  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  T& Get() const {
    if (!life_ || !life_->target) ThrowDeadReference(typeid(T).name(), life_ == nullptr);
    return *pointer_;
  }
  /// The target, or null when it is dead or the reference empty.
  T* TryGet() const { return alive() ? pointer_ : nullptr; }

  /// The target's identity; 0 for an empty reference. Stays the same after the target dies.
  std::uint64_t id() const { return life_ ? life_->id : 0; }

  void Reset() {
    Drop();
    life_ = nullptr;
    pointer_ = nullptr;
  }

  /// Casts to another class of the same target; empty when the target is not one.
  template <typename U>
  Ref<U> As() const {
    T* target = TryGet();
    return Ref<U>(target ? dynamic_cast<U*>(target) : nullptr);
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id() == b.id(); }
  friend std::strong_ordering operator<=>(const Ref& a, const Ref& b) { return a.id() <=> b.id(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

  detail::Life* life() const { return life_; }
  T* Peek() const { return pointer_; }

 private:
  void Assign(T* target) {
    if (!target) return;
    const Object* object = dynamic_cast<const Object*>(target);
    if (!object) return;
    life_ = object->life();
    pointer_ = target;
    Retain();
  }
  void Retain() {
    if (life_) detail::Retain(life_);
  }
  void Drop() {
    if (life_) detail::Release(life_);
  }

  detail::Life* life_ = nullptr;
  T* pointer_ = nullptr;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<std::uint64_t>()(ref.id());
  }
};
