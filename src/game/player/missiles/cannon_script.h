#pragma once

// An older single-piece cannon with the launcher's shot cycle: it gets ready, fires rounds from
// its own position while its trigger is held, and cools down after each burst, playing its
// get-ready, firing and cool-down sounds. Something has to step it with `processInput`.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class CannonScript : public engine::Component {
 public:
  enum class WeaponState {
    Idle = 0,
    GetReady = 1,
    IsReady = 2,
    FireOneRound = 3,
    TryReloading = 4,
    CoolDown = 5
  };

  WeaponState weaponState = WeaponState::Idle;
  engine::Ref<engine::SceneObject> projectileType;  ///< Template of the round.
  float firingRate = 10;                            ///< Rounds a second inside a burst.
  bool continousFiring = false;
  int maxiumNumberOfShots = 10;  ///< Rounds in a burst.
  float projectileSpeed = 500;   ///< Units a second, on top of the carrier's velocity.
  float accuracy = 1;
  /// Audio items played at the start of their steps.
  std::string primaryWeaponAudioClipGetReady;
  std::string primaryWeaponAudioClipFiring;
  std::string primaryWeaponAudioClipCoolDown;
  double getReadyDuration = 0;  ///< Seconds; the get-ready sound's length.
  double coolDownDuration = 0;  ///< Seconds; the cool-down sound's length.
  float currentTime = 0;
  int shotsFired = 0;
  bool readyToFire = false;
  bool isTriggerPressed = false;

  void processInput(bool inputFromPlayer);

  static void Describe(engine::Type<CannonScript>& type);

 protected:
  void Start() override;

 private:
  void GoTo(WeaponState state);
  void PlayOnce(const std::string& item);
  void FireOneRound();
};

ENUM_NAMES(CannonScript::WeaponState, Idle, GetReady, IsReady, FireOneRound, TryReloading,
           CoolDown);

}  // namespace game
