/*
 * Steps a firing cycle from LateUpdate, handling one state per call, so each change of state takes
 * effect on the next frame that has time. The trigger flag comes from the base class, and only the
 * Fire state makes a round, which gets its velocity and target from FireOneShot. The states share
 * one timer, which GoTo zeroes, and one shot count, which only CoolDown zeroes.
 */
#include "game/player/weapons/weapon_launcher.h"

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/weapons/weapon_launcher_projectile.h"

namespace game {

void WeaponLauncher::OnCreate() {
  if (!m_firstAwake) return;
  if (engine::SceneObject* carrier = carrierGameObject.TryGet())
    carrierRigidBody = carrier->GetComponent<engine::RigidBody>();
  if (engine::Audio::Exists()) {
    // A sound with no name leaves its duration at 0, so that state then adds no waiting time.
    if (!primaryWeaponAudioClipGetReady.empty())
      _getReadyDuration = engine::Audio::Get().ClipLength(primaryWeaponAudioClipGetReady);
    if (!primaryWeaponAudioClipCoolDown.empty())
      _coolDownDuration = engine::Audio::Get().ClipLength(primaryWeaponAudioClipCoolDown);
  }
  m_firstAwake = false;
}

// A gun disabled in mid-burst does not get to CoolDown, so a looped firing sound has to be stopped
// here or it would play on.
void WeaponLauncher::OnDisable() {
  _soundKitAudioObject.Stop();
  _soundKitAudioObject = {};
}

void WeaponLauncher::LateUpdate() { processInput(_isTriggerPressed); }

void WeaponLauncher::GoTo(State state) {
  weaponState = state;
  _currentTime = 0;
}

void WeaponLauncher::processInput(bool inputFromPlayer) {
  const float frameTime = engine::Time::frameTime();
  // At time scale 0 (pause, result screens) the gun holds still: a click there fires nothing.
  if (frameTime <= 0) return;
  switch (weaponState) {
    case State::Idle:
      if (inputFromPlayer) GoTo(State::GetReady);
      break;
    case State::GetReady:
      if (_getReadyDuration <= _currentTime)
        GoTo(State::IsReady);
      else
        _currentTime += frameTime;
      break;
    case State::IsReady:
      // The trigger is read again only here, so letting go during GetReady or between shots ends
      // the burst without another round.
      GoTo(inputFromPlayer ? State::Fire : State::CoolDown);
      break;
    case State::Fire:
      FireOneShot();
      GoTo(State::TryReloading);
      ++_shotsFired;
      break;
    case State::TryReloading:
      // With a maximum of 10, the eleventh shot makes the count 11 and ends the burst. Otherwise
      // the wait runs in whole frames: at 0.03 s a frame and a rate of 10, four frames add up to
      // 0.12 s, then one frame each goes to leaving this state, passing IsReady and firing, so
      // shots come seven frames apart.
      if (_shotsFired > maxiumNumberOfShots)
        GoTo(State::CoolDown);
      else if (_currentTime > 1 / firingRate)
        GoTo(State::IsReady);
      else
        _currentTime += frameTime;
      break;
    case State::CoolDown:
      if (audioPlayback == AudioPlayback::Looped) {
        _soundKitAudioObject.Stop();
        _soundKitAudioObject = {};
      }
      // The state is set without GoTo because Idle does not read the timer, and entering GetReady
      // zeroes it. A trigger still held starts the next burst through GetReady again.
      if (firingMode == FiringMode::Continous) {
        weaponState = State::Idle;
        _shotsFired = 0;
        break;
      }
      _currentTime += frameTime;
      if (_currentTime > _coolDownDuration) {
        _shotsFired = 0;
        GoTo(State::Idle);
      }
      break;
  }
}

void WeaponLauncher::PlayFiringSound() {
  if (SoundKitAudioItemName.empty() || !engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  // Single shots keep no handle and ring out by themselves. A looped sound is started by the first
  // shot and left alone by later ones while it plays.
  if (audioPlayback == AudioPlayback::SingleShot) {
    audio.PlayAt(SoundKitAudioItemName, object().position());
  } else if (!_soundKitAudioObject.playing()) {
    _soundKitAudioObject = audio.PlayAt(SoundKitAudioItemName, object().position());
  }
}

// The flash becomes a child of the gun and moves with it, while the round stays free. Without a
// projectile template the sound, flash and shell still come, and processInput still counts a shot.
void WeaponLauncher::FireOneShot() {
  PlayFiringSound();
  const glm::vec3 muzzle = object().position();
  const glm::quat aim = object().rotation();
  if (engine::SceneObject* flash = muzzleFlash.TryGet())
    if (engine::SceneObject* instance = InstantiateLevelObject(*flash, muzzle, aim))
      instance->SetParent(&object());
  if (engine::ParticleSystem* shells = bulletShells.TryGet()) shells->Emit(1);
  engine::SceneObject* prefab = projectileType.TryGet();
  if (!prefab) return;
  engine::SceneObject* shot = InstantiateLevelObject(*prefab, muzzle, aim);
  if (!shot) return;
  if (auto* projectile = shot->GetComponent<WeaponLauncherProjectile>()) {
    // The speed is projectileSpeed along the muzzle's axis, with nothing added for the carrier's
    // own motion. The target may be null, and the round then flies unguided.
    projectile->SetVelocity(object().forward() * projectileSpeed);
    projectile->AssignTarget(_targetProperties.TryGet());
  }
}

glm::quat WeaponLauncher::GetRandomInsideCone(float conicAngle) const {
  engine::Random& random = engine::World::Get().random();
  const glm::quat turn =
      glm::angleAxis(glm::radians(random.Range(0.0f, conicAngle)), glm::vec3(0, 1, 0));
  const glm::quat roll =
      glm::angleAxis(glm::radians(random.Range(0.0f, 360.0f)), glm::vec3(0, 0, 1));
  // The turn is applied first and tilts the forward axis, then the roll swings it round the cone.
  // The other way about, the roll would leave the axis in place and all shots would spread in one
  // plane. A turn of 5 and a roll of 90 degrees take (0, 0, 1) to about (0.09, 0, 1) and then (0,
  // 0.09, 1).
  return roll * turn;
}

std::vector<SpawnObjectData> WeaponLauncher::LevelObjectPoolRequirements() const {
  std::vector<SpawnObjectData> requirements;
  engine::SceneObject* prefab = projectileType.TryGet();
  if (!prefab) return requirements;
  // Asks for about one second of fire, rounded down: a rate of 7.5 wants 7 rounds.
  requirements.emplace_back(projectileType, static_cast<int>(firingRate));
  if (auto* projectile = prefab->GetComponent<WeaponLauncherProjectile>())
    for (const SpawnObjectData& entry : projectile->LevelObjectPoolRequirements())
      if (entry.wanted()) requirements.push_back(entry);
  return requirements;
}

void WeaponLauncher::Describe(engine::Type<WeaponLauncher>& type) {
  type.Field("firingMode", &WeaponLauncher::firingMode)
      .Field("firingRate", &WeaponLauncher::firingRate)
      .Field("maxiumNumberOfShots", &WeaponLauncher::maxiumNumberOfShots)
      .Field("holdTriggerForAMinimumTime", &WeaponLauncher::holdTriggerForAMinimumTime)
      .Field("projectileSpeed", &WeaponLauncher::projectileSpeed)
      .Field("accuracy", &WeaponLauncher::accuracy)
      .Field("audioPlayback", &WeaponLauncher::audioPlayback)
      .Field("SoundKitAudioItemName", &WeaponLauncher::SoundKitAudioItemName)
      .Field("carrierGameObject", &WeaponLauncher::carrierGameObject)
      .Field("projectilePoolSize", &WeaponLauncher::projectilePoolSize)
      .Field("projectileType", &WeaponLauncher::projectileType)
      .Field("muzzleFlash", &WeaponLauncher::muzzleFlash)
      .Field("bulletShells", &WeaponLauncher::bulletShells)
      .Field("primaryWeaponAudioClipGetReady", &WeaponLauncher::primaryWeaponAudioClipGetReady)
      .Field("primaryWeaponAudioClipFiring", &WeaponLauncher::primaryWeaponAudioClipFiring)
      .Field("primaryWeaponAudioClipCoolDown", &WeaponLauncher::primaryWeaponAudioClipCoolDown);
}
REGISTER_COMPONENT(WeaponLauncher, WeaponBaseClass);

}  // namespace game
