#pragma once

// One cargo crate. On deck or in a carrier's winch it is held kinematic (`InTransit`); dropped
// mid-air it falls under physics until it meets the sea, splashes, and then floats just under
// the surface, bobbing and tipped a little.

#include <glm/glm.hpp>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/world/objects/level_object_base_class.h"

namespace engine {
class RigidBody;
}

namespace game {

enum class CargoContainerState { Idle = 0, InTransit = 1, Falling = 2, Floating = 3 };
ENUM_NAMES(CargoContainerState, Idle, InTransit, Falling, Floating);

class CargoContainer : public LevelObjectBaseClass {
 public:
  using State = CargoContainerState;

  engine::Ref<engine::SceneObject> waterHitVFXPrefab;  ///< The splash, a template.
  State state = State::Idle;
  engine::Ref<engine::SceneObject> carrier;
  float floatingWaterline = 0;  ///< Depth below the surface it floats at.
  glm::vec3 movementAmount{0};  ///< Amplitude of the bobbing.
  float movementFrequency = 0;  ///< Degrees of bobbing phase per frame.
  int movementCounter = 0;
  glm::vec3 subtleMovement{0};  ///< The bobbing offset applied last.
  float currentWaterline = 0;

  void PickUp(engine::SceneObject* sender);
  void Release(engine::SceneObject* sender);
  void DropMidAir(engine::SceneObject* sender);
  void Floating();
  void WaterHit();

  static void Describe(engine::Type<CargoContainer>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  void FallStep();
  void FloatStep();
  void SetKinematic(bool kinematic);

  engine::Ref<engine::RigidBody> m_rigidbody;
  State prevState = State::Idle;
};

}  // namespace game
