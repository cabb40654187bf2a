#pragma once

// One debris piece of a `PhysicsExplosion`: it remembers its start pose and the physics it has
// at rest and while flying.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

struct PhysicsSettings {
  bool useGravity = false;
  bool isKinematic = false;
  bool enableCollision = false;

  static void Describe(engine::Type<PhysicsSettings>& type);
};

class PhysicsExplosionShard : public engine::Component {
 public:
  PhysicsSettings initPhysicSettings;  ///< At rest.
  PhysicsSettings inProgressSettings;  ///< While flying.

  void Initialize();
  /// Back to the remembered pose with the resting physics.
  void Reset();
  /// The flying physics.
  void Activate();
  engine::RigidBody* body() const { return _rb.TryGet(); }

  static void Describe(engine::Type<PhysicsExplosionShard>& type);

 protected:
  void OnCreate() override;

 private:
  bool _initialized = false;
  glm::vec3 _initialPos{0};
  glm::quat _initialRot{1, 0, 0, 0};
  engine::Ref<engine::RigidBody> _rb;
};

}  // namespace game
