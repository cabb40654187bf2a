#pragma once

// Turns a weapon mount of the player's helicopter towards the locked target, the way the
// target asks to be aimed at: straight ahead, at the ray's hit point, at the target itself or
// at the point where a round would meet it. With no live target the mount points straight
// ahead again, so that the gun never fires sideways.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerTargeting;
class PlayerVehicle;
class TargetingProperties;
class WeaponLauncher;

class PlayerWeaponsAimScript : public engine::Component {
 public:
  enum class Mode {
    StraightAhead = 0,
    LookAtGameObject = 1,
    UseRayCoordinates = 2,
    PredictiveLookAtGameObject = 3
  };

  bool debug = false;
  Mode mode = Mode::StraightAhead;
  engine::Ref<engine::SceneObject> thePlayer;  ///< The vehicle; found by tag when unset.
  engine::Ref<PlayerVehicle> thePlayerVehicleScript;
  engine::Ref<PlayerTargeting> _playerTargeting;
  engine::Ref<TargetingProperties> _targetTargetingProperties;
  glm::vec3 predictiveAimCoordinates{0};
  glm::vec3 aimCoordinates{0};
  float timeToImpact = 0;  ///< Seconds, of the last prediction.
  float distanceToTarget = 0;
  engine::Ref<WeaponLauncher> _turretWeaponScript;
  glm::vec3 _previousTargetPosition{0};
  engine::Ref<engine::SceneObject> _previousTargetGameObject;

  glm::vec3 CalculatePredictiveAim(engine::SceneObject& target);
  glm::vec3 CalcualteSpeedAsVector(engine::SceneObject& target);
  float CalculateSpeedAsScalar(engine::SceneObject& target);

  static void Describe(engine::Type<PlayerWeaponsAimScript>& type);

 protected:
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  void TakeOver(engine::SceneObject& target);
};

ENUM_NAMES(PlayerWeaponsAimScript::Mode, StraightAhead, LookAtGameObject, UseRayCoordinates,
           PredictiveLookAtGameObject);

}  // namespace game
