#pragma once

// The target of a stay-in-area objective: it starts when the player leaves the area while the
// mission runs, and completes when the player is back inside in time. Its fail rule is a timer,
// whose remaining seconds the objective shows as a countdown.

#include "engine/scene/ref.h"
#include "game/objectives/targets/player_objective_target.h"

namespace engine {
class Collider;
}

namespace game {

class StayInAreaObjectiveTarget : public PlayerObjectiveTarget {
 public:
  engine::Ref<engine::Collider> boundingCollider;  ///< The area; none counts as everywhere.

  /// The player's vehicle is inside the area (always, without an area).
  bool CheckIfPlayerIsInsideArea() const;
  /// Outside the area while the mission is in progress or content-complete.
  bool DisqualificationsInProgress() const;
  void AutoSetup() {}

  static void Describe(engine::Type<StayInAreaObjectiveTarget>& type);

 protected:
  void Update() override;
  void CustomInitialization() override;
  engine::Routine UpdateInProgressCustomCompletion() override;
};

}  // namespace game
