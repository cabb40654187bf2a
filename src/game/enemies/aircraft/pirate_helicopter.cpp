/*
 * Holds the crate and works the winch through two halves that meet in the cable lengths. The
 * OperateWinch routine only picks a target length and waits, while LateUpdate eases the current
 * length towards it and places clamp, crate and cable, so a winch run can end only as LateUpdate
 * keeps running. Holding a crate is likewise split: ClampCargo stores the reference that makes the
 * crate follow the clamp, and LoadCargo sets the flag that counts it as loaded. Both UnloadCargo
 * and DropCargo undo the two together.
 */
#include "game/enemies/aircraft/pirate_helicopter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/world/cargo/cargo_container.h"

namespace game {

namespace {

constexpr float kWinchRayLength = 1000;   // units below the pivot
constexpr float kLoweringTolerance = 1;   // units of cable
constexpr float kRaisingTolerance = 2;    // units of cable
constexpr float kWinchSearchSeconds = 3;  // game seconds to find a crate below
constexpr float kClampTurnRate = 2;       // share of the turn per second
const glm::vec3 kDown{0, -1, 0};

}  // namespace

void PirateHelicopter::Describe(engine::Type<PirateHelicopter>& type) {
  using C = PirateHelicopter;
  type.Field("carryingCargo", &C::carryingCargo)
      .Field("winchInUse", &C::winchInUse)
      .Field("cargoGameObject", &C::cargoGameObject, "a crate held from the start")
      .Field("winchedUpCableLength", &C::winchedUpCableLength, "units")
      .Field("rayCastLayerMaskToWinchPosition", &C::rayCastLayerMaskToWinchPosition, "layer bits")
      .Field("cargoClamp", &C::cargoClamp)
      .Field("clampPivot", &C::clampPivot)
      .Field("winchCable", &C::winchCable)
      .Field("tagOnObjectToPickup", &C::tagOnObjectToPickup)
      .Field("clampRotationTargetTransform", &C::clampRotationTargetTransform)
      .Field("cargoClampedGrabOffset", &C::cargoClampedGrabOffset, "units")
      .Operation("LowerWinch", &C::LowerWinch)
      .Operation("RaiseWinch", &C::RaiseWinch)
      .Operation("UnloadCargo", &C::UnloadCargo)
      .Operation("DropCargo", &C::DropCargo);
}
REGISTER_COMPONENT(PirateHelicopter, EnemyBaseClass);

void PirateHelicopter::OnEnable() {
  BaseClassOnEnable();
  winchInUse = false;
  m_winchReachedCargo = false;
  // A crate set beforehand counts as loaded at once. It does not pass through ClampCargo, so it
  // hangs at whatever grab offset the field already holds.
  if (engine::SceneObject* crate = cargoGameObject.TryGet()) {
    LoadCargo(crate);
  } else {
    carryingCargo = false;
  }
  clampRotationTargetTransform = clampPivot;
  // Equal lengths leave the cable at rest, wound up, whatever the last life left in them.
  _cargoCableCurrentLength = winchedUpCableLength;
  _cableTargetLength = winchedUpCableLength;
}

void PirateHelicopter::OnDisable() {
  BaseClassOnDisable();
  winchInUse = false;
  // Shot down, it lets its crate fall; sent home to its pool, it takes the crate along.
  if (carryingCargo && hasBeenDestroyed()) {
    DropCargo();
  } else if (carryingCargo) {
    UnloadCargo();
  }
  // A crate clamped but not yet loaded belongs to the ship again (the lift task puts it back).
  ForgetCargo();
}

// Clears the references only; the crate itself stays where it is. Callers finish with the crate
// first, since afterwards it can't be reached from here.
void PirateHelicopter::ForgetCargo() {
  cargoGameObject = nullptr;
  _cargoContainerComponent = nullptr;
}

// Sets the flag without storing the crate, so a crate taken in flight needs ClampCargo as well.
void PirateHelicopter::LoadCargo(engine::SceneObject* newCargoGameObject) {
  if (!newCargoGameObject) {
    engine::log::Warning(
        "{} PirateHelicopter has been asked to loadcargo but the cargoGameObjectis null",
        object().name());
    return;
  }
  carryingCargo = true;
}

void PirateHelicopter::ClampCargo(engine::SceneObject* newCargoGameObject) {
  if (!newCargoGameObject) return;
  cargoGameObject = newCargoGameObject;
  _cargoContainerComponent = newCargoGameObject->GetComponent<CargoContainer>();
  // Taken once, in world axes, and added unrotated by LateUpdate. With the clamp at height 20 and
  // the crate at 18, the offset is -2 and the crate keeps hanging 2 units below, without a jump at
  // the moment of clamping.
  if (const engine::SceneObject* clamp = cargoClamp.TryGet())
    cargoClampedGrabOffset = newCargoGameObject->position() - clamp->position();
  if (CargoContainer* container = _cargoContainerComponent.TryGet()) container->PickUp(&object());
}

void PirateHelicopter::UnloadCargo() {
  if (engine::SceneObject* crate = cargoGameObject.TryGet()) {
    // Level objects have to leave through their own removal call; a plain destroy is the fallback
    // for a crate without that component.
    if (auto* levelObject = crate->GetComponent<LevelObjectBaseClass>()) {
      levelObject->DestroyThisLevelObject();
    } else {
      crate->Destroy();
    }
  }
  ForgetCargo();
  carryingCargo = false;
}

void PirateHelicopter::DropCargo() {
  carryingCargo = false;
  CargoContainer* container = _cargoContainerComponent.TryGet();
  // Both the crate and its container component must still exist. Otherwise nothing is told to fall
  // and only the state is cleared.
  if (cargoGameObject && container) container->DropMidAir(&object());
  ForgetCargo();
}

void PirateHelicopter::LowerWinch() { StartWinch(true); }

void PirateHelicopter::RaiseWinch() { StartWinch(false); }

void PirateHelicopter::StartWinch(bool directionDown) {
  if (!object().active()) return;
  // Two runs at once would both write the target length, so a new order replaces the one under
  // way, even halfway.
  if (_winch) StopRoutine(_winch);
  _winch = StartRoutine(OperateWinch(directionDown));
}

engine::Routine PirateHelicopter::OperateWinch(bool directionDown) {
  winchInUse = true;
  float tolerance = kRaisingTolerance;
  if (directionDown) {
    tolerance = kLoweringTolerance;
    // Cleared on each lowering, so that winchReachedCargo() speaks of the latest one; raising
    // leaves the answer as it was.
    m_winchReachedCargo = false;
    bool found = false;
    const double giveUpAt = engine::Time::gameTime() + kWinchSearchSeconds;
    while (!found) {
      if (const engine::SceneObject* pivot = clampPivot.TryGet()) {
        auto hit = engine::Physics::Raycast(pivot->position(), kDown, kWinchRayLength,
                                            rayCastLayerMaskToWinchPosition);
        // A hit without the tag does not end the search. The ray is cast again on the next frame
        // until a tagged object lies below or the time is up.
        if (hit && hit->object().CompareTag(tagOnObjectToPickup)) {
          found = true;
          m_winchReachedCargo = true;
          _raycastHitPosition = hit->point;
          _cableTargetLength = pivot->position().y - hit->point.y;
          clampRotationTargetTransform = &hit->object();
          break;
        }
      }
      // Nothing to pick up below: the cable stays as it is, and the lift goes on without a crate.
      if (engine::Time::gameTime() >= giveUpAt) {
        // An interrupted run may have left another target behind; taking the current length stops
        // LateUpdate from easing towards it.
        _cableTargetLength = _cargoCableCurrentLength;
        winchInUse = false;
        co_return;
      }
      co_await engine::NextFrame();
    }
  } else {
    clampRotationTargetTransform = clampPivot;
    _cableTargetLength = winchedUpCableLength;
  }
  // The easing only creeps closer to its target and would not arrive, hence the tolerance. While
  // lowering, the target follows the helicopter's height: a pivot at 50 over a hit at 20 asks for
  // 30 units, and at 52 for 32.
  while (std::abs(_cableTargetLength - _cargoCableCurrentLength) > tolerance) {
    if (directionDown)
      if (const engine::SceneObject* pivot = clampPivot.TryGet())
        _cableTargetLength = pivot->position().y - _raycastHitPosition.y;
    co_await engine::NextFrame();
  }
  // Closes the remaining gap in one go: from just over 29 to 30 when lowering.
  _cargoCableCurrentLength = _cableTargetLength;
  winchInUse = false;
}

void PirateHelicopter::LateUpdate() {
  engine::SceneObject* pivot = clampPivot.TryGet();
  engine::SceneObject* clamp = cargoClamp.TryGet();
  if (!pivot || !clamp) return;
  const float dt = engine::Time::frameTime();
  clamp->SetPosition(pivot->position() + kDown * _cargoCableCurrentLength);
  if (const engine::SceneObject* heading = clampRotationTargetTransform.TryGet()) {
    // Yaw alone is taken over, so the clamp stays level when the object it follows tilts.
    const float yaw = engine::ToEuler(heading->rotation()).y;
    const glm::quat wanted = engine::FromEuler({0, yaw, 0});
    clamp->SetRotation(engine::Slerp(clamp->rotation(), wanted, kClampTurnRate * dt));
  }
  if (engine::SceneObject* crate = cargoGameObject.TryGet()) {
    crate->SetPosition(clamp->position() + cargoClampedGrabOffset);
    crate->SetRotation(clamp->rotation());
  }
  // Moves by a share of the gap equal to the frame time: from 10 towards 30 in a 0.02 s frame adds
  // 0.4. The cap at 1 keeps a very long frame from overshooting the target.
  _cargoCableCurrentLength +=
      (_cableTargetLength - _cargoCableCurrentLength) * std::clamp(dt, 0.0f, 1.0f);
  if (engine::SceneObject* cable = winchCable.TryGet()) {
    const glm::vec3 scale = cable->localScale();
    cable->SetLocalScale({scale.x, _cargoCableCurrentLength, scale.z});
    // Centred halfway down: 30 units of cable put its middle 15 below the pivot.
    cable->SetPosition(pivot->position() + kDown * (_cargoCableCurrentLength * 0.5f));
    cable->SetRotation(clamp->rotation());
  }
}

}  // namespace game
