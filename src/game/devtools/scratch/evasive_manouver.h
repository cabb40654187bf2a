#pragma once

// An experiment with sudden side steps: `Left` or `Right` pushes the body sideways for
// `pushDuration` seconds (only the force push does anything).

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class QLVehicleController;

class EvasiveManouver : public engine::Component {
 public:
  enum class Mode {
    ForcePush = 0,
    AddVelocity = 1,
    TriggerAnimation = 2,
    UseCurrentController = 3
  };

  Mode mode = Mode::ForcePush;
  float pushForceMagnitude = 0;
  float pushDuration = 0;  ///< Seconds.
  float translationVelocity = 0;

  void Left();
  void Right();
  void UseController() {}
  void AddVelocity() {}
  void TriggerAnimation() {}

  static void Describe(engine::Type<EvasiveManouver>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  void Push(glm::vec3 direction);

  engine::Ref<QLVehicleController> _currentVehicleController;
  glm::vec3 _direction{0};
  engine::Ref<engine::RigidBody> m_rigidbody;
};
ENUM_NAMES(EvasiveManouver::Mode, ForcePush, AddVelocity, TriggerAnimation, UseCurrentController);

}  // namespace game
