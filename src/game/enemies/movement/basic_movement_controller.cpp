/*
 * Steers a formation unit in a straight line, choosing its goal on each physics step from the
 * formation's state and the unit's role. `MoveTo` only stores the target and starts the stepping;
 * `UpdateMovement` then steers, checks the unit in at its place and decides on arrival.
 * `_currentSpeed` carries the speed of the last steering step into the reach tests.
 */
#include "game/enemies/movement/basic_movement_controller.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/enemies/formations/formation.h"
#include "game/enemies/formations/formation_position.h"
#include "game/enemies/units/ai_unit.h"

namespace game {

namespace {

constexpr float kGatheringSpeedFactor = 0.75f;
constexpr float kCheckInThreshold = 2;  // units from its place

}  // namespace

void BasicMovementController::Describe(engine::Type<BasicMovementController>&) {}
REGISTER_COMPONENT(BasicMovementController, AIUnitMovementController);

void BasicMovementController::MoveTo(engine::SceneObject* targetTransform, float, float, bool,
                                     bool) {
  _targetTransform = targetTransform;
  // A null target leaves the unit not en route, so `PhysicsStep` never reaches `UpdateMovement`.
  _isEnroute = targetTransform != nullptr;
  hasReachedDestination = false;
}

void BasicMovementController::UpdateUnitMovement(glm::vec3 point, float speed, bool constrainTo2D) {
  _currentSpeed = speed;
  SteerStraightAt(point, speed, constrainTo2D);
}

void BasicMovementController::UpdateMovement() {
  AIUnit* unit = aiUnit();
  Formation* formation = unit ? unit->formation.TryGet() : nullptr;
  if (!formation) return;
  FormationPosition* slot = unit->formationPosition.TryGet();
  engine::SceneObject* target = _targetTransform.TryGet();
  const bool leader = unit->formationRole == FormationRole::Leader;

  if (formation->formationState == FormationState::WaitingForCheckIns && slot) {
    const glm::vec3 place = slot->object().position();
    // A unit of speed 8 gathers at 6 units a second. Height is not constrained here, so it also
    // climbs or sinks to its place.
    UpdateUnitMovement(place, kGatheringSpeedFactor * unit->speed, false);
    if (CheckIfUnitHasReachedPosition(place, _currentSpeed, kCheckInThreshold))
      slot->unitCheckedIn = true;
  } else if (formation->formationState == FormationState::Ready) {
    if (!leader && slot) {
      UpdateUnitMovement(slot->object().position(), unit->speed, true);
    } else if (leader && target) {
      UpdateUnitMovement(target->position(), unit->speed, true);
    }
  }

  // A member takes its arrival from the leader's state and stays en route, so it goes on keeping
  // its place. The leader measures its own distance and ends its move.
  if (!leader) {
    const AIUnit* head = formation->leader.TryGet();
    if (head && head->state == AIUnitState::ReachedObjective) hasReachedDestination = true;
  } else if (target && CheckIfUnitHasReachedPosition(target->position(), _currentSpeed,
                                                     unit->stoppingDistance)) {
    hasReachedDestination = true;
    _isEnroute = false;
  }
}

}  // namespace game
