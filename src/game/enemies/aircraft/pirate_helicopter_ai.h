#pragma once

// A pirate helicopter on a scripted run, without formation or path finding: it flies to a cargo
// ship, takes one of the ship's loading slots and hovers over it while loading, takes one crate
// and flies home, where it reports that its mission is complete. Without a free slot, or once the
// ship is empty or boarded, it flies home empty. It flies by facing its goal and moving forward.
//
//   Inbound -> Docking -> ReachedTargetDestiantion -> Loading -> Outbound -> UnLoading
//     -> MissionCompleted
//
// | operation (by name) | effect                     |
// |---------------------|----------------------------|
// | StartNewMission     | sets off for the target    |
// | AbortDocking        | heads home                 |

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class CargoShip;
class PirateHelicopter;

enum class PirateHelicopterAIState {
  Inbound = 0,
  ReachedTargetDestiantion = 1,
  Docking = 2,
  Loading = 3,
  Outbound = 4,
  UnLoading = 5,
  MissionCompleted = 6,
};
ENUM_NAMES(PirateHelicopterAIState, Inbound, ReachedTargetDestiantion, Docking, Loading, Outbound,
           UnLoading, MissionCompleted);

class PirateHelicopterAI : public engine::Component {
 public:
  using State = PirateHelicopterAIState;

  State state = State::Inbound;
  float unloadedSpeed = 20;  ///< Units a second without a crate.
  float loadedSpeed = 10;    ///< Units a second with one.
  engine::Ref<engine::SceneObject> spawnpoint;
  engine::Ref<engine::SceneObject> target;            ///< The cargo ship's object.
  engine::Ref<engine::SceneObject> finalDestination;  ///< Home.
  float stoppingDistance = 0;                         ///< Units.
  float loadingAltitude = 0;                          ///< Units above its goal that it hovers at.
  float loadingTime = 0;                              ///< Game seconds of loading.
  glm::vec3 targetPosition{0};

  engine::Event<PirateHelicopterAI*> OnMissionCompleted;

  void SetTarget(engine::SceneObject* newTargetDestination);
  void SetFinalDestination(engine::SceneObject* newFinalDestination) {
    finalDestination = newFinalDestination;
  }
  void StartNewMission() { state = State::Inbound; }
  void AbortDocking() { state = State::Outbound; }
  void ExecuteLoad();
  void ResetLoading();
  void ResetTargets();
  engine::SceneObject* loadingSlot() const { return _loadingSlot.TryGet(); }

  static void Describe(engine::Type<PirateHelicopterAI>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void PhysicsStep() override;

 private:
  void Inbound(float dt);
  void Docking(float dt);
  void ReachedTargetDestiantion();
  void Loading();
  void Outbound(float dt);
  void UnLoading();
  void MissionCompletedState();
  /// Faces the point and moves forward for one step; returns the distance that was left.
  float FlyTowards(glm::vec3 point, float dt);
  engine::Routine LoadingTimer();

  engine::Ref<PirateHelicopter> _pirateHelicopter;
  engine::Ref<game::CargoShip> _cargoShip;
  engine::Ref<engine::SceneObject> _loadingSlot;
  glm::vec3 _loadingPosition{0};
  float _currentSpeed = 0;
  bool _loadingInProgress = false;
  bool _readyToLoad = false;
};

}  // namespace game
