#pragma once

// What a template says about being pooled: whether its instances go back to a pool instead of
// being destroyed.

namespace engine {
class SceneObject;
}

namespace game {

class IPoolableGameObject {
 public:
  virtual ~IPoolableGameObject() = default;
  virtual bool ShouldPool() const = 0;
  virtual engine::SceneObject& gameObject() const = 0;
};

}  // namespace game
