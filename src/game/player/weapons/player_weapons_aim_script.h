#pragma once

// Turns a weapon mount of the player's helicopter towards the locked target, the way the
// target asks to be aimed at: straight ahead, at the ray's hit point, at the target itself or
// at the point where a round would meet it. With no live target the mount points straight
// ahead again, so that the gun never fires sideways; or, when it is told to aim along the sight,
// at whatever lies under the HUD's forward-aim marker: the first thing that the line from the
// camera through the marker meets, or the sea there, or the far end of the line. So a round goes
// where the player sees the marker, onto a boat close under the helicopter as well as far ahead,
// instead of along the nose over everything that floats. A target met there is led by its speed,
// as a locked one is, since beyond the lock's reach a moving boat is otherwise always missed; one
// met beyond the rounds' reach is not aimed at, and the HUD is told so.
//
// A person puts the marker near a skiff rather than on it, and far off on the sea a few pixels
// under a boat is a few hundred units short of it: the line runs into the sea in front of her, or
// over her to the sea beyond. So when the line meets no target, a target that shows on the screen
// close to the marker is taken as the aim instead, the nearest one first; beyond the rounds'
// reach it is not, and the HUD says so as for one under the marker.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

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
  /// With nothing locked, aim at what lies under the forward-aim marker rather than straight ahead.
  bool aimAlongSight = false;
  std::uint32_t sightLayerMask =
      0;                    ///< What the line through the marker stops at, besides the sea.
  float sightReach = 1000;  ///< Units along that line the guns aim at when it meets nothing.
  float roundsReach = 0;    ///< Units the launcher's rounds fly; 0 when it has none.
  /// How near the marker on the screen a target is taken as the aim when the line through the
  /// marker meets none, as a share of the view's height; 0 takes none.
  float sightPull = 0;
  /// Nothing locked, and the line through the marker meets a target beyond the rounds' reach, or
  /// the target nearest the marker within its pull lies beyond it.
  bool sightTargetOutOfReach = false;
  /// Nothing locked, and the gun aims at this target under or near the marker.
  engine::Ref<engine::SceneObject> sightTarget;

  /// True while a target lies under the marker out of every aiming gun's reach.
  static bool SightOnATargetOutOfReach();
  /// The target that an aiming gun has taken under or near the marker with nothing locked; null
  /// when there is none.
  static engine::SceneObject* SightTarget();

  glm::vec3 CalculatePredictiveAim(engine::SceneObject& target);
  glm::vec3 CalcualteSpeedAsVector(engine::SceneObject& target);
  float CalculateSpeedAsScalar(engine::SceneObject& target);

  static void Describe(engine::Type<PlayerWeaponsAimScript>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void PhysicsStep() override;

 private:
  void TakeOver(engine::SceneObject& target);
  void AimWithoutTarget();
  /// The point under the forward-aim marker, or none without a marker in the player's hands or
  /// when the point does not lie ahead of the mount. `met` is given what the line met there when
  /// that can be targeted (a boat's target volume or hull), else left alone.
  std::optional<glm::vec3> SightPoint(engine::SceneObject** met = nullptr);
  /// The target nearest the marker on the screen within `sightPull` of it and ahead of the
  /// mount, or null. `outOfReach` tells whether it lies beyond the rounds' reach.
  engine::SceneObject* NearestToTheSight(bool& outOfReach) const;
  /// True when land or anything else that cannot be targeted stands on the line from the eye to
  /// a target's aim point, so that the player cannot see it there.
  bool Hidden(const glm::vec3& eye, const glm::vec3& aimed) const;
  static std::vector<engine::Ref<PlayerWeaponsAimScript>>& Enabled();
};

ENUM_NAMES(PlayerWeaponsAimScript::Mode, StraightAhead, LookAtGameObject, UseRayCoordinates,
           PredictiveLookAtGameObject);

}  // namespace game
