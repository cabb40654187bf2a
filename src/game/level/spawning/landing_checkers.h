#pragma once

// Two timed messages that a landing pad drives: one goes out, each frame, while the player has
// landed on the pad, the other while a landing onto it is under way (the once-only setting of
// the message decides whether repeats leave). The second one can find its pad on a ship of the
// convoy by the ship's index.

#include "engine/scene/ref.h"
#include "game/world/messaging/send_message_timer.h"

namespace game {

class PlayerSpawnPoint;

class CheckIfPlayerHasLandedOnSpawnpoint : public SendMessageTimer {
 public:
  engine::Ref<PlayerSpawnPoint> spawnPointToCheck;

  static void Describe(engine::Type<CheckIfPlayerHasLandedOnSpawnpoint>& type);

 protected:
  void Update() override;
};

class CheckIfPlayerHasStartedLandingOnSpawnpoint : public SendMessageTimer {
 public:
  bool spawnPointIsOnCargoShip = true;
  int cargoShipNumber = 0;  ///< Index into the convoy mission's ships.
  engine::Ref<PlayerSpawnPoint> spawnPointToCheck;
  bool bindingInProgress = false;

  static void Describe(engine::Type<CheckIfPlayerHasStartedLandingOnSpawnpoint>& type);

 protected:
  void Update() override;

 private:
  void BindSpawnPointOnCargoShip();
};

}  // namespace game
