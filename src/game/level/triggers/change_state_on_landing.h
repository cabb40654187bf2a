#pragma once

// Switch a machine when the player has landed on a pad, or when a landing onto it begins. They
// fire once per enabling.

#include "engine/scene/ref.h"
#include "game/level/triggers/change_state_component_base_class.h"

namespace game {

class PlayerSpawnPoint;

/// What the two landing triggers share; each says which flag of the pad it reads.
class ChangeStateOnSpawnPointFlag : public ChangeStateComponentBaseClass {
 public:
  engine::Ref<PlayerSpawnPoint> spawnPointToCheck;

  static void Describe(engine::Type<ChangeStateOnSpawnPointFlag>& type);

 protected:
  void OnEnable() override { _executed = false; }
  void Update() override;
  virtual bool FlagSet(const PlayerSpawnPoint& pad) const = 0;

  bool _executed = false;
};

class ChangeStateWHenPlayerHasLanded : public ChangeStateOnSpawnPointFlag {
 public:
  static void Describe(engine::Type<ChangeStateWHenPlayerHasLanded>& type);

 protected:
  bool FlagSet(const PlayerSpawnPoint& pad) const override;
};

class ChangeStateWhenPlayerIsLanding : public ChangeStateOnSpawnPointFlag {
 public:
  static void Describe(engine::Type<ChangeStateWhenPlayerIsLanding>& type);

 protected:
  bool FlagSet(const PlayerSpawnPoint& pad) const override;
};

}  // namespace game
