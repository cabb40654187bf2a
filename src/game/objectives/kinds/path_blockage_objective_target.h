#pragma once

// Obstacles (wrecks, mines, barges) blocking the shipping lane ahead of the convoy. The target
// gathers its blockers, draws a box around them, and completes once the first ship's look-ahead
// point has passed through that box, or once every blocker is sunk or gone. It rates the share
// of the blockers that the player destroyed with weapons; those the ship rams only count as
// progress. Its rating is final once it has completed.

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/ref.h"
#include "game/core/helpers/interwal_update_helper.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class GamePlayStatsScript;
class PirateAttackMission;
class WaypointAI;

class PathBlockageObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<WaypointAI> _waypointAI;  ///< The first convoy ship's navigator.
  bool shipHasReachedBounds = false;
  bool shipHasPassedBy = false;
  bool childrenAreBlockingObjects = true;
  float padding = 500;                    ///< World units around the blockers.
  float distanceInFronOfObject = 500;     ///< World units; kept for authoring.
  float verticalBoundingBoxHeight = 500;  ///< World units added to the box's height.
  float thresHoldForSinking = -25;        ///< A blocker at or below this height has sunk.
  std::vector<engine::Ref<engine::SceneObject>> blockingObjects;
  bool _initialized = false;
  engine::Ref<PirateAttackMission> _pirateAttackMission;
  engine::Bounds _initialBounds;
  int _destroyedByPlayer = 0;
  int _previousBlockingObjectCount = 0;
  InterwalUpdateHelper m_interwalUpdateHelper;

  void AddBlockingObject(engine::SceneObject* blocker);
  glm::vec3 CalculateCenterOfBlockers() const;
  void CaluclateBounds();
  void ObjectDestroyedByPlayerProgress(GamePlayStatsScript* stats);
  void OnHitByCargoShipProgress(GamePlayStatsScript* stats);
  void UpdateBlockingObjects();
  void CustomCompleted();

  static void Describe(engine::Type<PathBlockageObjectiveTarget>& type);

 protected:
  void Update() override;
  void OnDisable() override;
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;

 private:
  void LoseBlocker(GamePlayStatsScript* stats);
  float KillShare() const;
  bool AllBlockersSunk() const;
  void TestPassing();
  engine::Routine WaitForLevelSystems();
};

}  // namespace game
