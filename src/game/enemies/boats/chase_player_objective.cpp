/*
 * Keeps a separate aim object on a circle around the target while the unit's movement controller
 * follows that object. Execute marks the task as in progress, puts the aim on the target and gives
 * a single movement order; Update then shifts the aim without giving a new one. OnDisable resets
 * the state, so Update leaves the aim alone until the next Execute.
 */
#include "game/enemies/boats/chase_player_objective.h"

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_codec.h"
#include "game/enemies/movement/ai_unit_movement_controller.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

namespace {

constexpr float kNoLength = 1e-5f;

// The point on the horizontal circle about `centre` nearest to `from`; `from` itself at the centre.
glm::vec3 ClosestPointOnCircle(glm::vec3 centre, float radius, glm::vec3 from) {
  const glm::vec3 out = from - centre;
  const float length = glm::length(out);
  // The guard avoids dividing by almost zero. Past it, with the centre at the origin, radius 100
  // and `from` at (30, 0, 40), the length is 50 and the result is (60, 0, 80).
  if (length <= kNoLength) return from;
  return centre + out / length * radius;
}

}  // namespace

void ChasePlayerObjective::Describe(engine::Type<ChasePlayerObjective>& type) {
  using C = ChasePlayerObjective;
  type.Field("speedWhileAttacking", &C::speedWhileAttacking, "units per second")
      .Field("stayOnRadius", &C::stayOnRadius, "units")
      .Field("stoppingThreshold", &C::stoppingThreshold, "units")
      .Field("freeLineOfMovmentLayerMask", &C::freeLineOfMovmentLayerMask, "layer bits")
      .Field("attackAim", &C::attackAim);
}
REGISTER_COMPONENT(ChasePlayerObjective, AIObjective);

void ChasePlayerObjective::OnCreate() {
  _aiUnit = GetComponent<AIUnit>();
  _movementController = GetComponent<AIUnitMovementController>();
}

void ChasePlayerObjective::Execute() {
  unitObjectiveState = ObjectiveState::InProgress;
  engine::SceneObject* aim = attackAim.TryGet();
  const engine::SceneObject* target = objectiveTargetGameObject.TryGet();
  if (!aim) return;
  if (target) aim->SetPosition(target->position());
  if (AIUnitMovementController* mover = _movementController.TryGet())
    mover->MoveTo(aim, stoppingThreshold, speedWhileAttacking, false, true);
}

void ChasePlayerObjective::Update() {
  if (unitObjectiveState != ObjectiveState::InProgress) return;
  engine::SceneObject* aim = attackAim.TryGet();
  const engine::SceneObject* target = objectiveTargetGameObject.TryGet();
  if (!aim || !target) return;
  const glm::vec3 unit = object().position();
  glm::vec3 centre = target->position();
  // Taking the unit's height makes the offset purely horizontal; a height difference would
  // otherwise use up part of the radius.
  centre.y = unit.y;
  glm::vec3 goal = ClosestPointOnCircle(centre, stayOnRadius, unit);
  if (auto hit = engine::Physics::Linecast(unit, goal, freeLineOfMovmentLayerMask)) {
    // Past the obstacle: twice its depth beyond the hit, against the surface normal.
    const float depth = hit->hitCollider().bounds().size().z;
    // A depth of 10 puts the goal 20 units behind the hit point.
    goal = hit->point - hit->normal * (2.0f * depth);
  }
  // The surface normal may lean up or down, so the height comes from the unit and not from the
  // goal.
  aim->SetPosition({goal.x, unit.y, goal.z});
}

void ChasePlayerObjective::OnDisable() {
  unitObjectiveState = ObjectiveState::NotStarted;
  objectiveTargetGameObject = nullptr;
  aiObjectiveTarget = nullptr;
}

}  // namespace game
