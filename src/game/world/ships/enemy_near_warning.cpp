/*
 * Sorts entering bodies by the target their AIObjective pursues, and leaves the warning to a
 * throttled Update instead of judging it in the callbacks. A unit goes into aiUnitsWithinZone
 * whatever its target, but reaches the enemy lists through AddEnemy only when it pursues one of
 * this ship's two targets. Update prunes the lists before comparing enemiesWithinZone with the
 * flag, so enemies that vanished without an exit can still end a warning. The assigned and docked
 * counts come from the targets' own stats, not from these lists.
 */
#include "game/world/ships/enemy_near_warning.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "game/enemies/ai/ai_objective.h"
#include "game/enemies/targets/ai_objective_target.h"

namespace game {

namespace {

// The warning can lag behind an entry by several frames, and an enemy that enters and leaves
// between two checks raises none, though it is still counted.
constexpr int kCheckInterval = 10;  // frames

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

bool Contains(const Objects& list, const engine::Ref<engine::SceneObject>& object) {
  return std::find(list.begin(), list.end(), object) != list.end();
}

// Destroyed, switched off itself, or switched off with its parents: the pool has taken it back
// or it never reports leaving.
bool OutOfPlay(const engine::Ref<engine::SceneObject>& entry) {
  const engine::SceneObject* object = entry.TryGet();
  return !object || !object->activeSelf() || !object->active();
}

}  // namespace

void EnemyNearWarning::Describe(engine::Type<EnemyNearWarning>& type) {
  type.Field("boardingObjectiveTarget", &EnemyNearWarning::boardingObjectiveTarget)
      .Field("cargoLiftObjectiveTarget", &EnemyNearWarning::cargoLiftObjectiveTarget)
      .Operation("IssueWarning", &EnemyNearWarning::IssueWarning)
      .Operation("CancelWarning", &EnemyNearWarning::CancelWarning);
}
REGISTER_COMPONENT(EnemyNearWarning, engine::Component);

// Sums both targets, and an unset one adds nothing: 3 pursuers assigned to board and 2 to lift
// cargo give 5.
int EnemyNearWarning::GetNumbersOfEnemiesThatWasAssigned() const {
  int count = 0;
  if (const AIObjectiveTarget* target = boardingObjectiveTarget.TryGet())
    count += target->stats.numberOfPursuersAssignedToTarget;
  if (const AIObjectiveTarget* target = cargoLiftObjectiveTarget.TryGet())
    count += target->stats.numberOfPursuersAssignedToTarget;
  return count;
}

int EnemyNearWarning::GetNumberOfEnemiesThatDocked() const {
  int count = 0;
  if (const AIObjectiveTarget* target = boardingObjectiveTarget.TryGet())
    count += target->stats.numberOfPursuersThatDocked;
  if (const AIObjectiveTarget* target = cargoLiftObjectiveTarget.TryGet())
    count += target->stats.numberOfPursuersThatDocked;
  return count;
}

// The count is a running total: an enemy pruned from the unique list after leaving play and
// lent out again by its pool is a new enemy and counts again, and the total never falls.
void EnemyNearWarning::AddEnemy(engine::SceneObject& enemy) {
  const engine::Ref<engine::SceneObject> entry(&enemy);
  // No duplicate check is made for this list, so the caller must have made sure that the enemy is
  // not in it yet.
  enemiesWithinZone.push_back(entry);
  // The unique list outlives an exit: an enemy that enters, leaves and enters again while in play
  // raises the total by 1, not 2.
  if (Contains(uniqueEnemiesThatCameNear, entry)) return;
  uniqueEnemiesThatCameNear.push_back(entry);
  ++numberOfEnemiesThatCameNear;
}

void EnemyNearWarning::IssueWarning() {
  underAttackWarningIssued = true;
  OnEnemyNearWarningWarningIssued.Raise();
}

void EnemyNearWarning::CancelWarning() {
  underAttackWarningIssued = false;
  OnEnemyNearWarningWarningIssuedgWithdrawn.Raise();
}

void EnemyNearWarning::OnTriggerEnter(engine::Collider& other) {
  engine::RigidBody* body = other.attachedRigidBody();
  if (!body) return;
  // The component is looked for on the body's own object, and a body without it is ignored by both
  // lists.
  const AIObjective* objective = body->object().GetComponent<AIObjective>();
  if (!objective) return;
  engine::SceneObject& unit = body->object();
  const engine::Ref<engine::SceneObject> entry(&unit);
  const AIObjectiveTarget* target = objective->aiObjectiveTarget.TryGet();
  // The null test on target matters: without it, a unit with no target would equal an unset target
  // of this ship and count as an enemy.
  const bool pursuesThisShip = target && (target == boardingObjectiveTarget.TryGet() ||
                                          target == cargoLiftObjectiveTarget.TryGet());
  if (pursuesThisShip && !Contains(enemiesWithinZone, entry)) AddEnemy(unit);
  if (!Contains(aiUnitsWithinZone, entry)) aiUnitsWithinZone.push_back(entry);
}

// A collider without a body never entered.
void EnemyNearWarning::OnTriggerExit(engine::Collider& other) {
  engine::RigidBody* body = other.attachedRigidBody();
  if (!body) return;
  const engine::Ref<engine::SceneObject> entry(&body->object());
  // uniqueEnemiesThatCameNear is left alone here, or a returning enemy would be counted again.
  std::erase(enemiesWithinZone, entry);
  std::erase(aiUnitsWithinZone, entry);
}

void EnemyNearWarning::PruneLists() {
  std::erase_if(enemiesWithinZone, OutOfPlay);
  std::erase_if(aiUnitsWithinZone, OutOfPlay);
  std::erase_if(uniqueEnemiesThatCameNear, OutOfPlay);
}

void EnemyNearWarning::Update() {
  if (!m_interwalUpdateHelper.ShoudlWeExecuteThisFrameForInterwal(kCheckInterval)) return;
  // Pruning comes before the test, so that an enemy already out of play neither raises a warning
  // nor keeps one up.
  PruneLists();
  if (underAttackWarningIssued && enemiesWithinZone.empty())
    CancelWarning();
  else if (!underAttackWarningIssued && !enemiesWithinZone.empty())
    IssueWarning();
}

}  // namespace game
