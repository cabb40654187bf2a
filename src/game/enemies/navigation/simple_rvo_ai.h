#pragma once

// Steers an object that carries a local-avoidance controller straight at a target at a fixed
// speed, and leaves the avoiding to the controller.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class LocalAvoidance;
}

namespace game {

class SimpleRVOAI : public engine::Component {
 public:
  static constexpr float kSpeed = 10;  ///< Units per second.

  engine::Ref<engine::SceneObject> targetTransform;

  static void Describe(engine::Type<SimpleRVOAI>& type);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::LocalAvoidance> controller;
};

}  // namespace game
