#pragma once

// A level-script step that hands the helicopter back to the player whenever its object is
// enabled, optionally with the controllers reset, and optionally keeping the body's freezes
// as they were before.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerVehicle;

class EnablePlayerControl : public engine::Component {
 public:
  bool resetController = false;
  bool restoreRigidBodyConstraints = false;
  engine::Ref<PlayerVehicle> m_playerVehicle;
  /// Position x, y, z, then rotation x, y, z, as they were when enabled.
  std::array<bool, 6> m_rbConstraints{};
  engine::Ref<engine::RigidBody> m_playerRigidbody;

  static void Describe(engine::Type<EnablePlayerControl>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace game
