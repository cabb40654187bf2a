#pragma once

// The common part of the movement controllers that drive the unit's path follower: sending it
// to a target at a speed and arrival distance with one arrival handler at a time, following a
// moving target without end, pausing and stopping it. A unit taken from its pool starts with a
// switched-off follower and no handler of its last life.

#include <functional>

#include "game/enemies/movement/ai_unit_movement_controller.h"

namespace game {

class CustomPathFollower;

class FollowerMovementController : public AIUnitMovementController {
 public:
  void StopMovement() override;
  void PathFollowerMovePause();

  static void Describe(engine::Type<FollowerMovementController>& type);

 protected:
  using ArrivalHandler = std::function<void(engine::SceneObject*)>;

  void OnCreate() override;
  void OnDisable() override;

  CustomPathFollower* follower();
  /// Moves to `target` and stops there; `arrived` is called once, on arrival.
  void PathFollowerMove(engine::SceneObject* target, float speed, float stoppingDistance,
                        ArrivalHandler arrived);
  /// Keeps following `target` wherever it goes.
  void PathFollowerMoveContinuous(engine::SceneObject* target, float speed, float stoppingDistance);
  void ForgetArrivalHandler();

 private:
  void Send(engine::SceneObject* target, float speed, float stoppingDistance, bool continuous);

  engine::Ref<CustomPathFollower> _pathFollower;
};

}  // namespace game
