#pragma once

// The identity that scene objects and components share. Every object gets a number that is
// never reused and a small life record that outlives it, so that weak references (`Ref`) can
// tell a destroyed target from a live one and can stay map keys after their target is gone.

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class Object;

namespace detail {

// Counted by the references that point at it; `target` is cleared when the object is freed.
struct Life {
  Object* target = nullptr;
  std::uint64_t id = 0;
  std::uint32_t references = 0;
};

void Retain(Life* life);
void Release(Life* life);

// Holds a life record for as long as it exists.
class LifeRef {
 public:
  LifeRef() = default;
  explicit LifeRef(Life* life) : life_(life) {
    if (life_) Retain(life_);
  }
  LifeRef(const LifeRef& other) : LifeRef(other.life_) {}
  LifeRef(LifeRef&& other) noexcept : life_(other.life_) { other.life_ = nullptr; }
  LifeRef& operator=(LifeRef other) noexcept {
    std::swap(life_, other.life_);
    return *this;
  }
  ~LifeRef() {
    if (life_) Release(life_);
  }
  Life* get() const { return life_; }
  bool empty() const { return life_ == nullptr; }
  bool alive() const { return life_ && life_->target; }

 private:
  Life* life_ = nullptr;
};

}  // namespace detail

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// A number unique to this object for the whole run, in creation order.
  std::uint64_t id() const { return life_->id; }

  /// A path that names the object in logs, such as "Main:/GameSystems/GameManager".
  virtual std::string DebugName() const = 0;

  detail::Life* life() const { return life_; }

 protected:
  /// From now on references to this object test false, though its memory stays until freed.
  void MarkDestroyed() { life_->target = nullptr; }

 private:
  detail::Life* life_;
};

}  // namespace engine
