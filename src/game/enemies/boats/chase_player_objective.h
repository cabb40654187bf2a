#pragma once

// The task of an attack boat: circle the player at a set distance. The unit's movement follows a
// separate aim point that this task keeps on the circle around the player, on the side nearest
// the unit, and past anything in the way. A chase never ends by itself: the unit is removed or
// given another task.

#include <cstdint>

#include "engine/scene/ref.h"
#include "game/enemies/ai/ai_objective.h"

namespace game {

class AIUnit;
class AIUnitMovementController;

class ChasePlayerObjective : public AIObjective {
 public:
  float speedWhileAttacking = 0;  ///< Units per second.
  float stayOnRadius = 0;         ///< Units from the player, in the horizontal plane.
  float stoppingThreshold = 50;   ///< Units.
  /// The layers that block the way to the circle.
  std::uint32_t freeLineOfMovmentLayerMask = 0;
  engine::Ref<engine::SceneObject> attackAim;  ///< The point that the unit's movement follows.

  void Execute() override;

  static void Describe(engine::Type<ChasePlayerObjective>& type);

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Ref<AIUnit> _aiUnit;
  engine::Ref<AIUnitMovementController> _movementController;
};

}  // namespace game
