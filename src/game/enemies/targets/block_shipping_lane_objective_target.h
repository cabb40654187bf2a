#pragma once

// A floating obstacle that a pirate tug drags into the escorted ship's lane. When a tug asks for
// the pick-up slot, the target puts the slot beside the obstacle and the drop-off point on the
// ship's route, on the line from the obstacle to the nearest point of the route. The pirates win
// once the obstacle has been dropped off; they fail if the ship gets past this place first or the
// player destroys the obstacle, which can be shot only once a tug has begun work.

#include "game/enemies/targets/ai_objective_target.h"

namespace game {

class DestructibleObject;
class WaypointAI;

class BlockShippingLaneObjectiveTarget : public AIObjectiveTarget {
 public:
  engine::Ref<engine::SceneObject> blocker;       ///< The obstacle; it has a `DestructibleObject`.
  engine::Ref<engine::SceneObject> dropOffPoint;  ///< Moved onto the ship's route on request.
  /// The escorted ship's navigation; the convoy's first ship when not given.
  engine::Ref<WaypointAI> wayPointAIToBlock;
  float pickupSlotDistanceToBlocker = 0;  ///< Units from the obstacle to the tug's slot.

  engine::SceneObject* RequestSlot(engine::SceneObject* sender) override;
  void BlockerDroppedOff() { _blockerHasBeenDroppedOff = true; }
  bool blockerHasBeenDroppedOff() const { return _blockerHasBeenDroppedOff; }

  static void Describe(engine::Type<BlockShippingLaneObjectiveTarget>& type);

 protected:
  void Update() override;
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;

 private:
  void FindShipRoute();

  bool _blockerHasBeenDroppedOff = false;
  engine::Ref<DestructibleObject> _destructibleObject;
  int _closestWaypointIndex = -1;
  bool _cargoShipHasPassed = false;
};

}  // namespace game
