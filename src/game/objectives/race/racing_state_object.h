#pragma once

// A state of a level's script that lasts as long as a race: it moves its state machine on once
// the race is no longer in progress.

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

class RacingStateObject : public engine::Component {
 public:
  engine::Ref<RaceObjectiveTarget> raceObjectiveTarget;
  engine::Ref<GameObjectStateMachine> _targetStateMachine;
  engine::Ref<PlayerVehicle> _playerVehicle;               ///< Kept for authoring.
  engine::Ref<engine::RigidBody> _playerVehicleRigidbody;  ///< Kept for authoring.

  static void Describe(engine::Type<RacingStateObject>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(Racing()); }

 private:
  engine::Routine Racing();
};

}  // namespace game
