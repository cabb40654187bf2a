#pragma once

// The one instance of an engine service (the physics, the navigation, the avoidance, the
// developer overlay) that belongs to the running world. It is made when first asked for, and made
// again once another world has followed the one it was made for: tests run one world after
// another in a process, and a new world may even stand at the old one's address.

#include <memory>

#include "engine/scene/world.h"

namespace engine {

/// Holds the running world's T. A T is made from its `World&`, hooks itself into that world's
/// phases, and keeps in `worldAlive_` a weak pointer to a token that its hooks hold: once the
/// world has dropped its hooks, the T is a stale one. A T names `PerWorld<T>` its friend.
template <typename T>
class PerWorld {
 public:
  /// The running world's T, or null while there is none.
  T* TryGet() const {
    if (!World::Exists() || !instance_ || owner_ != &World::Get()) return nullptr;
    return instance_->worldAlive_.expired() ? nullptr : instance_.get();
  }

  /// The running world's T, made first when there is none.
  T& Get() {
    if (T* existing = TryGet()) return *existing;
    World& world = World::Get();
    instance_.reset();  // a world that is gone left it behind; its hooks went with it
    instance_ = std::make_unique<T>(world);
    owner_ = &world;
    return *instance_;
  }

 private:
  std::unique_ptr<T> instance_;
  const World* owner_ = nullptr;
};

}  // namespace engine
