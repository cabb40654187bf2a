/*
 * Runs a crate through its states and animates it once it is in the water. Carriers call PickUp,
 * Release and DropMidAir, which set the state and hand the body to or from physics. Update then
 * watches a falling crate until it reaches height 0, and from there moves a floating one itself,
 * frame by frame.
 */
#include "game/world/cargo/cargo_container.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kFloatingPitch = 10;  // degrees a floating crate tips

}  // namespace

void CargoContainer::Describe(engine::Type<CargoContainer>& type) {
  type.Field("waterHitVFXPrefab", &CargoContainer::waterHitVFXPrefab)
      .Field("state", &CargoContainer::state)
      .Field("floatingWaterline", &CargoContainer::floatingWaterline, "units below the sea")
      .Field("movementAmount", &CargoContainer::movementAmount, "units")
      .Field("movementFrequency", &CargoContainer::movementFrequency, "degrees per frame");
}
REGISTER_COMPONENT(CargoContainer, LevelObjectBaseClass);

void CargoContainer::OnCreate() { m_rigidbody = GetComponent<engine::RigidBody>(); }

void CargoContainer::OnEnable() {
  movementCounter = 0;
  currentWaterline = 0;
  subtleMovement = glm::vec3(0);
}

// A crate without a rigid body still changes state; just the physics switch is skipped.
void CargoContainer::SetKinematic(bool kinematic) {
  if (engine::RigidBody* body = m_rigidbody.TryGet()) body->isKinematic = kinematic;
}

void CargoContainer::PickUp(engine::SceneObject* sender) {
  carrier = sender;
  state = State::InTransit;
  SetKinematic(true);
}

void CargoContainer::Release(engine::SceneObject*) {
  carrier = nullptr;
  state = State::Idle;
  SetKinematic(false);
}

void CargoContainer::DropMidAir(engine::SceneObject*) {
  carrier = nullptr;
  state = State::Falling;
  SetKinematic(false);
  if (engine::RigidBody* body = m_rigidbody.TryGet()) body->useGravity = true;
}

// Floating is tested before falling, so a crate that lands in this frame starts to bob in the next
// one.
void CargoContainer::Update() {
  if (state == State::Floating) FloatStep();
  if (state == State::Falling) FallStep();
  prevState = state;
}

void CargoContainer::FallStep() {
  if (object().position().y > 0) return;  // the sea is at height 0
  if (waterHitVFXPrefab) WaterHit();
  Floating();
}

void CargoContainer::WaterHit() {
  engine::SceneObject* splash = waterHitVFXPrefab.TryGet();
  if (!splash) return;
  const glm::vec3 at = object().position();
  InstantiateLevelObject(*splash, {at.x, 0.5f, at.z}, glm::quat(1, 0, 0, 0));
}

// The body must be kinematic here, or gravity would pull against the positions FloatStep sets.
void CargoContainer::Floating() {
  state = State::Floating;
  SetKinematic(true);
}

// The bobbing advances per frame, not per second.
void CargoContainer::FloatStep() {
  engine::SceneObject& self = object();
  // The cap at 1 keeps a very long frame from overshooting the waterline or the tilt.
  const float blend = std::min(engine::Time::frameTime(), 1.0f);
  ++movementCounter;
  currentWaterline += (floatingWaterline - currentWaterline) * blend;
  const float s =
      std::sin(movementFrequency * kDegreesToRadians * static_cast<float>(movementCounter));
  const glm::vec3 offset = movementAmount * s + glm::vec3(0, -1, 0) * currentWaterline;

  glm::vec3 angles = self.localEulerAngles();
  // Angles above 180 become negative so the crate tips the short way: 350 counts as -10 and rises
  // through 0 to 10.
  const float pitch = angles.x > 180 ? angles.x - 360 : angles.x;
  angles.x = pitch + (kFloatingPitch - pitch) * blend;
  self.SetLocalEulerAngles(angles);

  // Taking off the last offset before adding the new one keeps the bobbing from piling up, and
  // keeps any move made by other code in between.
  self.SetPosition(self.position() - subtleMovement + offset);
  subtleMovement = offset;
  // The counter restarts after a full cycle, at frequency 2 after 180 frames. The test for a
  // positive frequency also guards the division.
  if (movementFrequency > 0 && static_cast<float>(movementCounter) >= 360.0f / movementFrequency)
    movementCounter = 0;
}

}  // namespace game
