#pragma once

// The trigger zone round a cargo ship that notices pirates. It lists every AI unit inside
// (which keeps the ship's navigation-mesh updater running) and, apart, the enemies inside whose
// task is to board this ship or lift its cargo. From the second list it raises the under-attack
// warning and counts how many different enemies ever came near, for the defend-ship objective
// and the keep-out achievement. The lists are pruned and the warning re-judged every 10th frame.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "game/core/helpers/interwal_update_helper.h"

namespace game {

class AIObjectiveTarget;

class EnemyNearWarning : public engine::Component {
 public:
  bool underAttackWarningIssued = false;
  /// Enemies inside that pursue this ship's boarding or cargo-lift target, each once.
  std::vector<engine::Ref<engine::SceneObject>> enemiesWithinZone;
  /// Every AI unit inside, each once.
  std::vector<engine::Ref<engine::SceneObject>> aiUnitsWithinZone;
  /// Distinct enemies that ever came near; only grows.
  int numberOfEnemiesThatCameNear = 0;
  engine::Ref<AIObjectiveTarget> boardingObjectiveTarget;
  engine::Ref<AIObjectiveTarget> cargoLiftObjectiveTarget;
  /// Every enemy that ever came near, pruned of those that have left play (a pool may lend the
  /// same object out again as a new enemy).
  std::vector<engine::Ref<engine::SceneObject>> uniqueEnemiesThatCameNear;

  engine::Event<> OnEnemyNearWarningWarningIssued;
  engine::Event<> OnEnemyNearWarningWarningIssuedgWithdrawn;

  bool AnyAIUnitsNearby() const { return !aiUnitsWithinZone.empty(); }
  int GetNumbersOfEnemiesThatWasAssigned() const;
  int GetNumberOfEnemiesThatDocked() const;
  int GetNumberOfEnemiesThatReachedTheShip() const { return numberOfEnemiesThatCameNear; }

  void AddEnemy(engine::SceneObject& enemy);
  void IssueWarning();
  void CancelWarning();

  static void Describe(engine::Type<EnemyNearWarning>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;

 private:
  void PruneLists();

  InterwalUpdateHelper m_interwalUpdateHelper;
};

}  // namespace game
