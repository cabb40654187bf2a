#pragma once

// The working gun of the player's helicopter and of enemy turrets. While its trigger is held it
// gets ready, fires pooled projectiles from its muzzle (the object's position and forward axis)
// in bursts, waits between shots and cools down after each burst, with a muzzle flash, an
// ejected shell and the firing sound. It steps once a frame, after every update, so that the
// fire controllers' presses of the same frame count.
//
// | state        | leaves for                                                             |
// |--------------|------------------------------------------------------------------------|
// | Idle         | GetReady when the trigger is down                                       |
// | GetReady     | IsReady once the get-ready sound's length has passed                    |
// | IsReady      | Fire when the trigger is down, else CoolDown                            |
// | Fire         | TryReloading, after one shot                                            |
// | TryReloading | CoolDown after the burst's last shot, else IsReady after 1 / firingRate |
// | CoolDown     | Idle: at once in Continous mode, else after the cool-down sound's length |

#include <string>
#include <vector>

#include "engine/audio/sound_handle.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/level/objects/i_level_object_pool_requirements.h"
#include "game/player/weapons/weapon_base_class.h"

namespace engine {
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

class WeaponLauncher : public WeaponBaseClass, public ILevelObjectPoolRequirements {
 public:
  enum class State {
    Idle = 0,
    GetReady = 1,
    IsReady = 2,
    Fire = 3,
    TryReloading = 4,
    CoolDown = 5
  };
  enum class FiringMode { OneShot = 0, Salve = 1, Continous = 2 };
  enum class AudioPlayback { Looped = 0, SingleShot = 1 };

  State weaponState = State::Idle;
  /// Only decides whether the cool-down waits.
  FiringMode firingMode = FiringMode::Continous;
  float firingRate = 10;         ///< Shots a second inside a burst; also the projectile pool.
  int maxiumNumberOfShots = 10;  ///< A burst holds this many shots plus one.
  float holdTriggerForAMinimumTime = 0;
  float projectileSpeed = 500;  ///< Muzzle speed, units a second.
  float accuracy = 1;
  AudioPlayback audioPlayback = AudioPlayback::Looped;
  double _getReadyDuration = 0;       ///< Seconds from trigger to first shot.
  std::string SoundKitAudioItemName;  ///< Firing sound; empty is silent.
  double _coolDownDuration = 0;       ///< Seconds of cool-down outside Continous mode.
  engine::SoundHandle _soundKitAudioObject;
  engine::Ref<engine::SceneObject> carrierGameObject;
  int projectilePoolSize = 10;
  engine::Ref<engine::SceneObject> projectileType;   ///< Template with a WeaponLauncherProjectile.
  engine::Ref<engine::SceneObject> muzzleFlash;      ///< Template, made at the muzzle per shot.
  engine::Ref<engine::ParticleSystem> bulletShells;  ///< Emits one shell per shot.
  /// Audio items; only the lengths of the get-ready and cool-down sounds are used.
  std::string primaryWeaponAudioClipGetReady;
  std::string primaryWeaponAudioClipFiring;
  std::string primaryWeaponAudioClipCoolDown;
  float _currentTime = 0;  ///< Seconds in the current state.
  int _shotsFired = 0;     ///< Shots in the current burst.
  engine::Ref<engine::RigidBody> carrierRigidBody;
  bool m_firstAwake = true;

  std::vector<SpawnObjectData> LevelObjectPoolRequirements() const override;
  void processInput(bool inputFromPlayer);
  /// A random turn of up to `conicAngle` degrees off the forward axis, for spreading shots.
  glm::quat GetRandomInsideCone(float conicAngle) const;

  static void Describe(engine::Type<WeaponLauncher>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void GoTo(State state);
  void FireOneShot();
  void PlayFiringSound();
};

ENUM_NAMES(WeaponLauncher::State, Idle, GetReady, IsReady, Fire, TryReloading, CoolDown);
ENUM_NAMES(WeaponLauncher::FiringMode, OneShot, Salve, Continous);
ENUM_NAMES(WeaponLauncher::AudioPlayback, Looped, SingleShot);

}  // namespace game
