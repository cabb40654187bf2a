#pragma once

// A boarding crew on a scripted run: it heads for a cargo ship at its unloaded speed, stays on
// board for the ship's boarding time, then leaves for home at its loaded speed and reports that
// its mission is complete. It moves by facing its goal and moving forward.
//
//   Inbound -> ReachedTargetDestiantion -> Boarding -> Outbound -> MissionCompleted

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class BoardingCrew;
class CargoShip;

enum class BoardingCrewAIState {
  Inbound = 0,
  ReachedTargetDestiantion = 1,
  Boarding = 2,
  Outbound = 3,
  MissionCompleted = 4,
};
ENUM_NAMES(BoardingCrewAIState, Inbound, ReachedTargetDestiantion, Boarding, Outbound,
           MissionCompleted);

class BoardingCrewAI : public engine::Component {
 public:
  using State = BoardingCrewAIState;

  State state = State::Inbound;
  float unloadedSpeed = 20;  ///< Units a second on the way out.
  float loadedSpeed = 10;    ///< Units a second on the way home.
  engine::Ref<engine::SceneObject> spawnpoint;
  engine::Ref<engine::SceneObject> target;  ///< The cargo ship's object.
  engine::Ref<engine::SceneObject> finalDestination;
  float loadingAltitude = 0;  ///< Units above the ship that it heads for.
  glm::vec3 targetPosition{0};

  engine::Event<BoardingCrewAI*> OnMissionCompleted;

  void SetTarget(engine::SceneObject* newTarget) { target = newTarget; }
  void SetFinalDestination(engine::SceneObject* newFinalDestination) {
    finalDestination = newFinalDestination;
  }
  void StartNewMission();

  static void Describe(engine::Type<BoardingCrewAI>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Inbound(float dt);
  void ReachedTargetDestiantion();
  void Boarding();
  void Outbound(float dt);
  engine::Routine BoardingTimer();
  float MoveTowards(glm::vec3 point, float dt);

  engine::Ref<BoardingCrew> _boardingCrew;
  engine::Ref<game::CargoShip> _cargoShip;
  float _currentSpeed = 0;
  float _boardingTime = 0;  ///< Game seconds, the ship's.
  bool _boardingInProgress = false;
  bool _boardingDone = false;
};

}  // namespace game
