/*
 * Runs the cannon as a state machine driven by `processInput`: get ready, fire rounds while the
 * trigger is held, then cool down. `GoTo` restarts the clock shared by the timed states, and each
 * call makes at most one transition.
 */
#include "game/player/missiles/cannon_script.h"

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

// The sounds set the timing: each phase lasts as long as its clip. Without audio or a clip the
// duration keeps its present value.
void CannonScript::Start() {
  if (!engine::Audio::Exists()) return;
  if (!primaryWeaponAudioClipGetReady.empty())
    getReadyDuration = engine::Audio::Get().ClipLength(primaryWeaponAudioClipGetReady);
  if (!primaryWeaponAudioClipCoolDown.empty())
    coolDownDuration = engine::Audio::Get().ClipLength(primaryWeaponAudioClipCoolDown);
}

// The zeroed clock also marks a state's first call, which is how the get-ready and cool-down
// sounds are started once.
void CannonScript::GoTo(WeaponState state) {
  weaponState = state;
  currentTime = 0;
}

void CannonScript::PlayOnce(const std::string& item) {
  if (!item.empty() && engine::Audio::Exists()) engine::Audio::Get().PlayAttached(item, object());
}

void CannonScript::FireOneRound() {
  PlayOnce(primaryWeaponAudioClipFiring);
  engine::SceneObject* prefab = projectileType.TryGet();
  if (!prefab) return;
  engine::SceneObject* round = LevelObjectBaseClass::InstantiateLevelObject(
      *prefab, object().position(), object().rotation());
  engine::RigidBody* body = round ? round->GetComponent<engine::RigidBody>() : nullptr;
  if (!body) return;
  // The search starts at the parent, and the carrier's velocity is added so that the round leaves
  // at `projectileSpeed` relative to it. At 30 forward and a speed of 100 the round flies at 130.
  const engine::SceneObject* carrier = object().parent();
  const engine::RigidBody* carrierBody =
      carrier ? carrier->GetComponentInParent<engine::RigidBody>() : nullptr;
  const glm::vec3 carried = carrierBody ? carrierBody->velocity() : glm::vec3(0);
  body->SetVelocity(carried + object().forward() * projectileSpeed);
}

// Has to be called with false as well, since the clock advances only in here.
void CannonScript::processInput(bool inputFromPlayer) {
  isTriggerPressed = inputFromPlayer;
  const float frameTime = engine::Time::frameTime();
  switch (weaponState) {
    case WeaponState::Idle:
      if (inputFromPlayer) GoTo(WeaponState::GetReady);
      break;
    // Letting go of the trigger does not cut this phase short; `IsReady` then goes to cool-down
    // without a shot.
    case WeaponState::GetReady:
      if (currentTime == 0) PlayOnce(primaryWeaponAudioClipGetReady);
      if (getReadyDuration <= currentTime)
        GoTo(WeaponState::IsReady);
      else
        currentTime += frameTime;
      break;
    case WeaponState::IsReady:
      GoTo(inputFromPlayer ? WeaponState::FireOneRound : WeaponState::CoolDown);
      break;
    case WeaponState::FireOneRound:
      FireOneRound();
      // Counts even if no round could be created, so the burst still ends.
      ++shotsFired;
      GoTo(WeaponState::TryReloading);
      break;
    case WeaponState::TryReloading:
      // The limit and the release are tested before the wait: with a maximum of 3, the third round
      // leads straight to cool-down.
      if (shotsFired >= maxiumNumberOfShots || !inputFromPlayer)
        GoTo(WeaponState::CoolDown);
      else if (currentTime >= 1 / firingRate)
        GoTo(WeaponState::FireOneRound);
      else
        currentTime += frameTime;
      break;
    // Runs to its end whatever the trigger does, and is where the shot count is cleared for the
    // next burst.
    case WeaponState::CoolDown:
      if (currentTime == 0) PlayOnce(primaryWeaponAudioClipCoolDown);
      currentTime += frameTime;
      if (currentTime > coolDownDuration) {
        shotsFired = 0;
        GoTo(WeaponState::Idle);
      }
      break;
  }
}

void CannonScript::Describe(engine::Type<CannonScript>& type) {
  type.Field("projectileType", &CannonScript::projectileType)
      .Field("firingRate", &CannonScript::firingRate)
      .Field("continousFiring", &CannonScript::continousFiring)
      .Field("maxiumNumberOfShots", &CannonScript::maxiumNumberOfShots)
      .Field("projectileSpeed", &CannonScript::projectileSpeed)
      .Field("accuracy", &CannonScript::accuracy)
      .Field("primaryWeaponAudioClipGetReady", &CannonScript::primaryWeaponAudioClipGetReady)
      .Field("primaryWeaponAudioClipFiring", &CannonScript::primaryWeaponAudioClipFiring)
      .Field("primaryWeaponAudioClipCoolDown", &CannonScript::primaryWeaponAudioClipCoolDown);
}
REGISTER_COMPONENT(CannonScript, engine::Component);

}  // namespace game
