#pragma once

// A state of a level's script that starts a race: it holds the helicopter still and out of the
// player's hands through the countdown, and moves its state machine on once racing begins.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class RigidBody;
}

namespace game {

class GameObjectStateMachine;
class PlayerVehicle;
class RaceObjectiveTarget;

class StartRaceStateObject : public engine::Component {
 public:
  engine::Ref<RaceObjectiveTarget> raceObjectiveTarget;
  engine::Ref<GameObjectStateMachine> _targetStateMachine;
  engine::Ref<PlayerVehicle> _playerVehicle;
  engine::Ref<engine::RigidBody> _playerVehicleRigidbody;

  static void Describe(engine::Type<StartRaceStateObject>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine StartingRace();
};

}  // namespace game
