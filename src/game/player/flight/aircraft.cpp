/*
 * Flies a self-contained aircraft. Start records the starting pose in a separate object, each
 * physics step turns the aim stick into forces on the rigid body, and each frame looks ahead with
 * a ray. A crash, or damage that takes health below zero, leads to ReSpawn, which restores health
 * and pose and stops the body. Without a rigid body the aircraft does not fly, but the ray, damage
 * and respawn still work.
 */
#include "game/player/flight/aircraft.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/player/flight/aim_stick.h"
#include "game/player/flight/player_vehicle_movement.h"
#include "game/player/weapons/weapon_launcher.h"

namespace game {

void aircraft::Describe(engine::Type<aircraft>& type) {
  type.Field("restrictMovement", &aircraft::restrictMovement)
      .Field("aircraftVelocity", &aircraft::aircraftVelocity, "units a second")
      .Field("engineThrust", &aircraft::engineThrust, "newtons")
      .Field("disableEngineThrustAndUseVelocity", &aircraft::disableEngineThrustAndUseVelocity)
      .Field("pitchFactor", &aircraft::pitchFactor)
      .Field("yawFactor", &aircraft::yawFactor)
      .Field("horizontalPush", &aircraft::horizontalPush)
      .Field("aileronFactor", &aircraft::aileronFactor)
      .Field("rudderFactor", &aircraft::rudderFactor)
      .Field("elevatorOffset", &aircraft::elevatorOffset)
      .Field("rudderOffset", &aircraft::rudderOffset)
      .Field("healthPoints", &aircraft::healthPoints)
      .Operation("ReSpawn", &aircraft::ReSpawn)
      .Operation("VehicleDamage", &aircraft::VehicleDamage);
}
REGISTER_COMPONENT(aircraft, engine::Component);

namespace {
// Far past anything a level holds; a ray of unbounded length is not a number to the physics.
constexpr float kLookAheadDistance = 100'000;

// Gives an empty reference when the child is missing; a child without a launcher is not an error
// either.
engine::Ref<WeaponLauncher> LauncherOfChild(const engine::SceneObject& self,
                                            std::string_view name) {
  const engine::SceneObject* child = self.FindChild(name);
  return child ? child->GetComponent<WeaponLauncher>() : nullptr;
}
}  // namespace

void aircraft::Start() {
  currentHealthPoints = healthPoints;
  engine::World& world = engine::World::Get();
  player = world.FindWithTag("Player");
  primaryWeaponScript = LauncherOfChild(object(), "PrimaryWeapon");
  secondaryWeaponScript = LauncherOfChild(object(), "SecondaryWeapon");
  // Made in the aircraft's own scene, so that it goes when that scene goes.
  engine::SceneObject& start = world.CreateObject(object().name() + " spawn point");
  // The new object may land in another scene than the aircraft's, and is moved only then.
  if (engine::Scene* scene = object().scene(); scene && start.scene() != scene)
    start.MoveToScene(*scene);
  // The pose is copied once, so the spawn point stays put while the aircraft flies off.
  start.SetPositionAndRotation(object().position(), object().rotation());
  spawnPoint = &start;
}

void aircraft::Update() {
  std::optional<engine::RaycastHit> hit =
      engine::Physics::Raycast(object().position(), object().forward(), kLookAheadDistance);
  // When the ray meets nothing, the previous hit is kept.
  if (hit) theHit = *hit;
}

void aircraft::PhysicsStep() {
  engine::RigidBody* body = m_rigidbody.TryGet();
  if (!body) return;
  const glm::vec2 stick = AimStick::Read();
  // Stored before the forces are applied, since ApplyAircraftForces gets the stick only through
  // this component.
  pitchInputAmount = stick.y;
  yawInputAmount = stick.x;
  ApplyAircraftForces(*this, object(), *body);
  // Limits the pose directly, after the forces have been handed to the body.
  if (restrictMovement) PlayerMovementRestrictions();
}

void aircraft::PlayerMovementRestrictions() {
  object().SetEulerAngles(PlayerVehicleMovement::RestrictedAngles(object().eulerAngles()));
}

// Every contact counts as a crash, however gentle, and skips the health count.
void aircraft::OnContactEnter(const engine::Contact&) {
  engine::log::Info("You crashed!!");
  ReSpawn();
}

void aircraft::VehicleDamage(int damageAmount) {
  currentHealthPoints -= damageAmount;
  // Exactly zero health still flies: from 10 points, damage of 10 leaves 0 and goes on, while 11
  // gives -1 and respawns.
  if (currentHealthPoints >= 0) return;
  engine::log::Info("You got shot down");
  ReSpawn();
}

void aircraft::ReSpawn() {
  engine::log::Info("Player Respawned");
  currentHealthPoints = healthPoints;
  if (const engine::SceneObject* start = spawnPoint.TryGet())
    object().SetPositionAndRotation(start->position(), start->rotation());
  // Without this the aircraft would leave the spawn point with the speed it had when it crashed.
  if (engine::RigidBody* body = m_rigidbody.TryGet()) body->SetVelocity(glm::vec3(0));
}

}  // namespace game
