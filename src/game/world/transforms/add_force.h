#pragma once

// Gives its object's body one push each time it is enabled: a pooled piece thrown off as it
// appears.

#include <glm/glm.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AddForce : public engine::Component {
 public:
  float force = 0;
  glm::vec3 direction{0};
  engine::ForceMode forceMode = engine::ForceMode::Force;
  glm::vec3 offset{0};  ///< From the body's centre of mass.

  static void Describe(engine::Type<AddForce>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::RigidBody> _rb;
};

}  // namespace game
