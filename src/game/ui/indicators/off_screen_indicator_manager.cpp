/*
 * Enemies reach CreateIndicator by the add event or, for those already in the level, by a pass
 * over activeEnemies in OnEnable. The objectsWithIndicators list is what keeps an enemy met on
 * both ways, or again after a disable and enable, from getting a second marker. Once made, a
 * marker is handed its target and is not held on to here.
 */
#include "game/ui/indicators/off_screen_indicator_manager.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/level/stats/level_stats.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"
#include "game/ui/indicators/off_screen_indicator.h"

namespace game {

void OffScreenIndicatorManager::Describe(engine::Type<OffScreenIndicatorManager>& type) {
  type.Field("indicatorPrefab", &OffScreenIndicatorManager::indicatorPrefab, "marker template");
}
REGISTER_COMPONENT(OffScreenIndicatorManager, engine::Component);

void OffScreenIndicatorManager::OnEnable() {
  GamePlayStatsScript::OnAddLevelObjectToGame.Add(
      this, &OffScreenIndicatorManager::OnAddLevelObjectToGame);
  engine::SceneObject* levelManager = engine::World::Get().Find("LevelManager");
  LevelStats* stats = levelManager ? levelManager->GetComponent<LevelStats>() : nullptr;
  // Without stats only the first pass is skipped; the subscription above already stands.
  if (!stats) return;
  // A copy: making an indicator can change the level's lists.
  LevelStats::ObjectList enemies = stats->activeEnemies;
  for (const engine::Ref<engine::SceneObject>& enemy : enemies)
    if (engine::SceneObject* live = enemy.TryGet()) CreateIndicator(*live);
}

void OffScreenIndicatorManager::OnDisable() {
  GamePlayStatsScript::OnAddLevelObjectToGame.Remove(
      this, &OffScreenIndicatorManager::OnAddLevelObjectToGame);
}

void OffScreenIndicatorManager::OnAddLevelObjectToGame(engine::SceneObject* sender,
                                                       GamePlayStatsScript* stats) {
  if (!sender || !stats || stats->type != LevelObjectType::Enemy) return;
  CreateIndicator(*sender);
}

void OffScreenIndicatorManager::CreateIndicator(engine::SceneObject& enemy) {
  bool tracked = std::any_of(
      objectsWithIndicators.begin(), objectsWithIndicators.end(),
      [&](const engine::Ref<engine::SceneObject>& each) { return each.TryGet() == &enemy; });
  engine::SceneObject* prefab = indicatorPrefab.TryGet();
  // A missing template returns before the enemy is recorded, so a later call can still give it a
  // marker.
  if (tracked || !prefab) return;
  objectsWithIndicators.emplace_back(enemy);
  // The pool is preferred and may yield null, which the check below covers; without a pool the
  // marker is instantiated straight into the world.
  GUIElementFactory* pool = GUISystem::GUIElementFactory();
  engine::SceneObject* indicator =
      pool ? pool->CreatePooled(*prefab, glm::vec3(0), glm::quat(1, 0, 0, 0))
           : &engine::World::Get().Instantiate(*prefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
  if (auto* marker = indicator ? indicator->GetComponent<OffScreenIndicator>() : nullptr)
    marker->pointAtGameObject = &enemy;
}

}  // namespace game
