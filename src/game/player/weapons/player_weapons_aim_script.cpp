#include "game/player/weapons/player_weapons_aim_script.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/weapon_launcher.h"
#include "game/player/weapons/weapon_launcher_projectile.h"
#include "game/ui/aiming/vehicle_forward_aim.h"
#include "game/ui/hud/hud_projection.h"

namespace game {

namespace {
// Rounds leave a few frames after the aim is taken; the prediction leads by that much more.
constexpr float kLeadFrames = 4;
const glm::quat kStraightAhead(1, 0, 0, 0);
// A point under the marker nearer than this ahead of the mount (the line met something between
// the camera and the helicopter) would turn the guns across the helicopter.
constexpr float kNearestSightPoint = 20;
// How far along the line through the marker a target is looked for, to tell the player that it
// lies beyond the rounds' reach.
constexpr float kSightLookout = 4000;
// How far short of a target near the marker the line to it may end on its own hull or deck.
constexpr float kHiddenSlack = 30;
// What the guns may be drawn to near the marker.
constexpr const char* kPullTag = "Enemy";
}  // namespace

std::vector<engine::Ref<PlayerWeaponsAimScript>>& PlayerWeaponsAimScript::Enabled() {
  static std::vector<engine::Ref<PlayerWeaponsAimScript>> enabled;
  return enabled;
}

bool PlayerWeaponsAimScript::SightOnATargetOutOfReach() {
  bool outOfReach = false;
  for (const engine::Ref<PlayerWeaponsAimScript>& each : Enabled()) {
    const PlayerWeaponsAimScript* aim = each.TryGet();
    if (!aim || !aim->aimAlongSight || !aim->object().active()) continue;
    // One gun that reaches it is enough.
    if (!aim->sightTargetOutOfReach) return false;
    outOfReach = true;
  }
  return outOfReach;
}

engine::SceneObject* PlayerWeaponsAimScript::SightTarget() {
  for (const engine::Ref<PlayerWeaponsAimScript>& each : Enabled()) {
    const PlayerWeaponsAimScript* aim = each.TryGet();
    if (!aim || !aim->aimAlongSight || !aim->object().active()) continue;
    if (engine::SceneObject* target = aim->sightTarget.TryGet()) return target;
  }
  return nullptr;
}

void PlayerWeaponsAimScript::OnDisable() {
  sightTargetOutOfReach = false;
  sightTarget = nullptr;
  std::erase_if(Enabled(), [this](const engine::Ref<PlayerWeaponsAimScript>& each) {
    return !each || each.TryGet() == this;
  });
}

void PlayerWeaponsAimScript::OnEnable() {
  if (!thePlayer) thePlayer = engine::World::Get().FindWithTag("PlayerVehicle");
  if (engine::SceneObject* player = thePlayer.TryGet()) {
    thePlayerVehicleScript = player->GetComponent<PlayerVehicle>();
    _playerTargeting = player->GetComponent<PlayerTargeting>();
  }
  _turretWeaponScript = GetComponent<WeaponLauncher>();
  mode = Mode::StraightAhead;
  if (const WeaponLauncher* launcher = _turretWeaponScript.TryGet()) {
    const engine::SceneObject* round = launcher->projectileType.TryGet();
    const auto* projectile = round ? round->GetComponent<WeaponLauncherProjectile>() : nullptr;
    if (projectile) roundsReach = launcher->projectileSpeed * projectile->lifeSpan;
  }
  Enabled().emplace_back(this);
}

void PlayerWeaponsAimScript::TakeOver(engine::SceneObject& target) {
  _targetTargetingProperties = target.GetComponent<TargetingProperties>();
  if (TargetingProperties* properties = _targetTargetingProperties.TryGet()) {
    switch (properties->aimSolutionMode) {
      case AimSolutionMode::ShootStraightAhead:
        mode = Mode::StraightAhead;
        break;
      case AimSolutionMode::UseRayCoordinates:
        mode = Mode::UseRayCoordinates;
        break;
      case AimSolutionMode::LookAtGameObject:
        mode = Mode::LookAtGameObject;
        break;
      case AimSolutionMode::PredictiveLookAtGameObject:
        mode = Mode::PredictiveLookAtGameObject;
        break;
    }
  } else {
    engine::log::Warning("No Targetting properties on :{}", target.name());
  }
  _previousTargetGameObject = engine::Ref<engine::SceneObject>(target);
  // The speed estimate starts from the new target: measured from where the old one was, the
  // first prediction would lead it by the whole jump between them.
  _previousTargetPosition = target.position();
}

void PlayerWeaponsAimScript::PhysicsStep() {
  sightTargetOutOfReach = false;
  sightTarget = nullptr;
  PlayerTargeting* targeting = _playerTargeting.TryGet();
  TargetingProperties* current = targeting ? targeting->targetProperties.TryGet() : nullptr;
  if (!current) {
    AimWithoutTarget();
    return;
  }
  engine::SceneObject& target = current->object();
  if (target.active() && &target != _previousTargetGameObject.TryGet()) TakeOver(target);
  const TargetingProperties* properties = _targetTargetingProperties.TryGet();
  if (!properties) return;
  switch (mode) {
    case Mode::StraightAhead:
      object().SetLocalRotation(kStraightAhead);
      break;
    case Mode::LookAtGameObject:
      object().LookAt(target.position() + properties->BullsEyeOffset);
      break;
    case Mode::UseRayCoordinates:
      object().LookAt(targeting->targetCoordinates);
      break;
    case Mode::PredictiveLookAtGameObject:
      object().LookAt(CalculatePredictiveAim(target) + properties->BullsEyeOffset);
      break;
  }
}

void PlayerWeaponsAimScript::AimWithoutTarget() {
  engine::SceneObject* met = nullptr;
  std::optional<glm::vec3> point = aimAlongSight ? SightPoint(&met) : std::nullopt;
  if (!point) {
    object().SetLocalRotation(kStraightAhead);
    return;
  }
  if (!met && !sightTargetOutOfReach) {
    bool outOfReach = false;
    if (engine::SceneObject* near = NearestToTheSight(outOfReach)) {
      if (outOfReach) {
        sightTargetOutOfReach = true;
      } else {
        met = near;
        *point = near->position() + near->GetComponent<TargetingProperties>()->BullsEyeOffset;
      }
    }
  }
  // A boat under the sight but beyond the lock moves on while the rounds fly to it: at a ship's
  // pace a skiff alongside her has gone a length and more by the time they get there from a few
  // hundred units off. They are sent where it will be, as a lock would send them.
  if (met && met->GetComponent<TargetingProperties>()) {
    sightTarget = engine::Ref<engine::SceneObject>(*met);
    if (met != _previousTargetGameObject.TryGet()) TakeOver(*met);
    *point += CalculatePredictiveAim(*met) - met->position();
  } else {
    // Its speed is measured afresh when it comes under the sight again.
    _previousTargetGameObject = nullptr;
  }
  object().LookAt(*point);
}

std::optional<glm::vec3> PlayerWeaponsAimScript::SightPoint(engine::SceneObject** met) {
  const VehicleForwardAim* sight = VehicleForwardAim::current.TryGet();
  const engine::SceneObject* player = thePlayer.TryGet();
  engine::Camera* camera = HudProjection::HudCamera();
  if (!sight || !player || !camera || !sight->initialized() || !sight->underPlayerControl())
    return std::nullopt;
  const glm::vec3 eye = camera->object().position();
  const glm::vec3 line = engine::Normalized(sight->AimPoint() - eye);
  if (line == glm::vec3(0)) return std::nullopt;
  float reach = sightReach;
  // The sea is y = 0; what floats on it is met there, not on the floor that rounds burst on.
  if (line.y < 0 && eye.y > 0) reach = std::min(reach, eye.y / -line.y);
  if (sightLayerMask != 0) {
    // Over the sea's horizon a target is looked for farther than the aim reaches.
    const float lookout = reach < sightReach ? reach : std::max(reach, kSightLookout);
    if (auto hit = engine::Physics::Raycast(eye, line, lookout, sightLayerMask,
                                            engine::QueryTriggers::Ignore)) {
      // What a target volume or hull belongs to: the body it moves with, else its parent.
      engine::RigidBody* body = hit->body.TryGet();
      engine::SceneObject* owner = body ? &body->object() : hit->object().parent();
      const bool target = owner && owner->GetComponent<TargetingProperties>();
      if (target && roundsReach > 0 &&
          glm::length(hit->point - object().position()) > roundsReach) {
        sightTargetOutOfReach = true;
      } else if (hit->distance <= reach) {
        reach = hit->distance;
        if (met && target) *met = owner;
      }
    }
  }
  const glm::vec3 point = eye + line * reach;
  if (glm::dot(point - object().position(), player->forward()) < kNearestSightPoint)
    return std::nullopt;
  return point;
}

bool PlayerWeaponsAimScript::Hidden(const glm::vec3& eye, const glm::vec3& aimed) const {
  if (sightLayerMask == 0) return false;
  const glm::vec3 toward = aimed - eye;
  const float distance = glm::length(toward);
  if (distance <= kHiddenSlack) return false;
  const auto hit = engine::Physics::Raycast(eye, toward / distance, distance - kHiddenSlack,
                                            sightLayerMask, engine::QueryTriggers::Ignore);
  if (!hit) return false;
  // Another boat in the way is met by the rounds as well; only what cannot be targeted hides.
  engine::RigidBody* body = hit->body.TryGet();
  const engine::SceneObject* owner = body ? &body->object() : hit->object().parent();
  return !(owner && owner->GetComponent<TargetingProperties>());
}

engine::SceneObject* PlayerWeaponsAimScript::NearestToTheSight(bool& outOfReach) const {
  outOfReach = false;
  const VehicleForwardAim* sight = VehicleForwardAim::current.TryGet();
  const engine::SceneObject* player = thePlayer.TryGet();
  engine::Camera* camera = HudProjection::HudCamera();
  if (sightPull <= 0 || !sight || !player || !camera) return nullptr;
  const glm::vec3 marker = camera->WorldToViewportPoint(sight->AimPoint());
  if (marker.z <= 0) return nullptr;
  // Viewport x runs across the width: in shares of the height it is that much longer.
  const glm::vec2 scale(camera->aspect(), 1);
  static std::vector<engine::SceneObject*> candidates;  // kept, so that a look costs no allocation
  engine::World::Get().FindAllWithTag(kPullTag, candidates);
  engine::SceneObject* nearest = nullptr;
  float nearestOff = sightPull;
  for (engine::SceneObject* candidate : candidates) {
    const auto* properties = candidate->GetComponent<TargetingProperties>();
    if (!properties || !properties->targetIsActive || !properties->targetIsDestructible) continue;
    const glm::vec3 aimed = candidate->position() + properties->BullsEyeOffset;
    if (glm::dot(aimed - object().position(), player->forward()) < kNearestSightPoint) continue;
    const glm::vec3 seen = camera->WorldToViewportPoint(aimed);
    if (seen.z <= 0) continue;
    const float off = glm::length((glm::vec2(seen) - glm::vec2(marker)) * scale);
    if (off > nearestOff || Hidden(camera->object().position(), aimed)) continue;
    nearestOff = off;
    nearest = candidate;
  }
  if (nearest && roundsReach > 0)
    outOfReach = glm::length(nearest->position() - object().position()) > roundsReach;
  return nearest;
}

glm::vec3 PlayerWeaponsAimScript::CalculatePredictiveAim(engine::SceneObject& target) {
  const glm::vec3 p = target.position();
  const glm::vec3 d = p - object().position();
  const glm::vec3 v = CalcualteSpeedAsVector(target);
  const WeaponLauncher* launcher = _turretWeaponScript.TryGet();
  const float s = launcher ? launcher->projectileSpeed : 0;
  const float a = glm::dot(v, v) - s * s;
  const float b = 2 * glm::dot(v, d);
  const float c = glm::dot(d, d);
  const float root = std::sqrt(b * b - 4 * a * c);
  const float t1 = (-b + root) / (2 * a);
  const float t2 = (-b - root) / (2 * a);
  timeToImpact = t1 > 0 && t1 < t2 ? t1 : t2;
  // No meeting ahead (no root, or only past ones for a target that outruns the rounds): aim
  // at the target itself rather than behind the helicopter.
  if (!(timeToImpact > 0) && t1 > 0) timeToImpact = t1;
  predictiveAimCoordinates = timeToImpact > 0 && std::isfinite(timeToImpact)
                                 ? p + v * (timeToImpact + kLeadFrames * engine::Time::frameTime())
                                 : p;
  return predictiveAimCoordinates;
}

glm::vec3 PlayerWeaponsAimScript::CalcualteSpeedAsVector(engine::SceneObject& target) {
  const glm::vec3 position = target.position();
  const float frameTime = engine::Time::frameTime();
  const glm::vec3 velocity =
      frameTime > 0 ? (position - _previousTargetPosition) / frameTime : glm::vec3(0);
  _previousTargetPosition = position;
  return velocity;
}

float PlayerWeaponsAimScript::CalculateSpeedAsScalar(engine::SceneObject& target) {
  return glm::length(CalcualteSpeedAsVector(target));
}

void PlayerWeaponsAimScript::Describe(engine::Type<PlayerWeaponsAimScript>& type) {
  type.Field("debug", &PlayerWeaponsAimScript::debug)
      .Field("thePlayer", &PlayerWeaponsAimScript::thePlayer)
      .Field("aimAlongSight", &PlayerWeaponsAimScript::aimAlongSight,
             "with nothing locked, aim at what lies under the forward-aim marker")
      .Field("sightLayerMask", &PlayerWeaponsAimScript::sightLayerMask,
             "layers the line through the marker stops at, besides the sea")
      .Field("sightReach", &PlayerWeaponsAimScript::sightReach, "units")
      .Field("sightPull", &PlayerWeaponsAimScript::sightPull,
             "share of the view's height round the marker where a target is taken as the aim");
}
REGISTER_COMPONENT(PlayerWeaponsAimScript, engine::Component);

}  // namespace game
