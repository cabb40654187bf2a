/*
 * Joins the destruction events of a top-level enemy and its sub-enemies into one kill. OnEnable
 * subscribes to the parts and fills _activeSubEnemies; a sub-enemy's event takes its entry out,
 * and the one that empties the list exposes the top-level enemy. The top-level enemy's event
 * reports the kill and removes the compound. OnDisable drops the subscriptions and the list again.
 */
#include "game/enemies/base/compound_enemy.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/progress/scoring/game_play_stats_script.h"

namespace game {

void CompoundEnemy::Describe(engine::Type<CompoundEnemy>& type) {
  type.Field("hierarchicalDestruction", &CompoundEnemy::hierarchicalDestruction)
      .Field("topLevelEnemy", &CompoundEnemy::topLevelEnemy)
      .Field("subEnemies", &CompoundEnemy::subEnemies, "siblings of the top-level enemy")
      .Field("activateWithTopLevelEnemy", &CompoundEnemy::activateWithTopLevelEnemy)
      .Operation("EnableTopLevelEnemy", &CompoundEnemy::EnableTopLevelEnemy);
}
REGISTER_COMPONENT(CompoundEnemy, LevelObjectBaseClass);

void CompoundEnemy::OnCreate() { _gamePlayStatsScript = GetComponent<GamePlayStatsScript>(); }

void CompoundEnemy::OnEnable() {
  _removed = false;
  EnemyBaseClass* top = topLevelEnemy.TryGet();
  if (hierarchicalDestruction && top) top->DisableTargetingAndDestruction();
  if (top) top->OnEnemyBeingDestroyed.Add(this, &CompoundEnemy::TheTopLevelEnemyWasDestroyed);
  // With no list, no sub-enemy event can ever arrive to expose the top-level enemy, so it is done
  // here.
  if (!subEnemies) {
    EnableTopLevelEnemy();
    return;
  }
  for (const auto& entry : *subEnemies) {
    engine::SceneObject* part = entry.TryGet();
    if (!part) continue;
    // Parts switch themselves off when destroyed, so a reused compound has to switch them on
    // again.
    part->SetActive(true);
    _activeSubEnemies.emplace_back(part);
    if (auto* enemy = part->GetComponent<EnemyBaseClass>())
      enemy->OnEnemyBeingDestroyed.Add(this, &CompoundEnemy::ASubEnemyWasDestroyed);
  }
}

void CompoundEnemy::OnDisable() {
  // The next use from the pool starts afresh: no part of this one may answer to it twice.
  if (EnemyBaseClass* top = topLevelEnemy.TryGet()) top->OnEnemyBeingDestroyed.RemoveAll(this);
  if (subEnemies)
    for (const auto& entry : *subEnemies)
      if (engine::SceneObject* part = entry.TryGet())
        if (auto* enemy = part->GetComponent<EnemyBaseClass>())
          enemy->OnEnemyBeingDestroyed.RemoveAll(this);
  _activeSubEnemies.clear();
  // Hidden again here, so that in the next use they stay off until EnableTopLevelEnemy shows them.
  if (activateWithTopLevelEnemy)
    for (const auto& entry : *activateWithTopLevelEnemy)
      if (engine::SceneObject* shown = entry.TryGet()) shown->SetActive(false);
}

void CompoundEnemy::EnableTopLevelEnemy() {
  if (EnemyBaseClass* top = topLevelEnemy.TryGet()) top->EnableTargetingAndDestruction();
  if (activateWithTopLevelEnemy)
    for (const auto& entry : *activateWithTopLevelEnemy)
      if (engine::SceneObject* shown = entry.TryGet()) shown->SetActive(true);
}

void CompoundEnemy::ASubEnemyWasDestroyed(engine::SceneObject* sender) {
  auto at = std::find_if(_activeSubEnemies.begin(), _activeSubEnemies.end(),
                         [&](const auto& entry) { return entry.Peek() == sender; });
  // A sender no longer listed, as after a repeated event, must stop here: erasing the end iterator
  // is undefined.
  if (at == _activeSubEnemies.end()) return;
  _activeSubEnemies.erase(at);
  // With two turrets, the first loss leaves one entry and changes nothing; the second empties the
  // list and lifts the shield.
  if (_activeSubEnemies.empty()) EnableTopLevelEnemy();
}

void CompoundEnemy::TheTopLevelEnemyWasDestroyed(engine::SceneObject*) {
  if (_removed) return;
  // Set before the report and the removal, so a further event in the same use cannot count a
  // second kill.
  _removed = true;
  if (GamePlayStatsScript* stats = _gamePlayStatsScript.TryGet())
    stats->ReportStatsForDestroyedWithWeapons();
  DestroyThisLevelObject();
}

}  // namespace game
