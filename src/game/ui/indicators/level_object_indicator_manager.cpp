/*
 * Two sources meet in OnAddLevelObjectToGame: the add event of GamePlayStatsScript and a walk
 * through the level's own lists. OnEnable starts a routine that waits out the level's setup,
 * subscribes and then starts the walk, so both can report the same object. The shared
 * objectsWithIndicators list keeps the second report from making a second indicator. Update prunes
 * that list and the remove event takes objects out of it, but neither touches the indicators
 * themselves.
 */
#include "game/ui/indicators/level_object_indicator_manager.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/ui/indicators/indicator_properties.h"
#include "game/ui/indicators/level_object_indicator.h"

namespace game {

void LevelObjectIndicatorManager::Describe(engine::Type<LevelObjectIndicatorManager>& type) {
  type.Operation("DesotryAllIndicators", &LevelObjectIndicatorManager::DesotryAllIndicators);
}
REGISTER_COMPONENT(LevelObjectIndicatorManager, GUIElementSpawnerBaseClass);

void LevelObjectIndicatorManager::OnEnable() {
  CleanUp();
  StartRoutine(WaitForLevelManager());
}

void LevelObjectIndicatorManager::OnDisable() {
  GamePlayStatsScript::OnAddLevelObjectToGame.Remove(this, &LevelObjectIndicatorManager::OnAdded);
  GamePlayStatsScript::OnRemoveLevelObjectFromGame.Remove(this,
                                                          &LevelObjectIndicatorManager::OnRemoved);
}

void LevelObjectIndicatorManager::Update() { CleanUp(); }

engine::Routine LevelObjectIndicatorManager::WaitForLevelManager() {
  co_await engine::Until([] { return LevelSystems::instance && LevelSystems::LevelManager(); });
  for (;;) {
    // Looked up again each frame, and a null manager ends the wait just as a finished setup does.
    LevelManager* level = LevelSystems::LevelManager();
    if (!level ||
        (level->levelState != LevelState::Initialize && level->levelState != LevelState::Setup))
      break;
    engine::log::Info("IndicatorManager.WaitForLevelManager LevelState.LevelReady");
    co_await engine::NextFrame();
  }
  // Subscribed before the walk starts: the walk takes many frames, and an object joining a list it
  // has already passed would otherwise be missed.
  GamePlayStatsScript::OnAddLevelObjectToGame.Add(this, &LevelObjectIndicatorManager::OnAdded);
  GamePlayStatsScript::OnRemoveLevelObjectFromGame.Add(this,
                                                       &LevelObjectIndicatorManager::OnRemoved);
  StartRoutine(AddObjectsAlreadyInGame());
}

// Each entry costs a frame, even one that gets no indicator: three enemies and two friendlies take
// five frames.
engine::Routine LevelObjectIndicatorManager::AddObjectsAlreadyInGame() {
  using List = LevelStats::ObjectList LevelStats::*;
  for (List list :
       {&LevelStats::activeEnemies, &LevelStats::activeSubEnemies, &LevelStats::activeFriendlies,
        &LevelStats::activeGenericLevelObjects, &LevelStats::destructibleObjects}) {
    // Read afresh at every step: the lists change while the level runs.
    for (std::size_t i = 0;; ++i) {
      LevelStats* stats = LevelSystems::LevelStats();
      if (!stats || i >= (stats->*list).size()) break;
      OnAddLevelObjectToGame((stats->*list)[i].TryGet());
      co_await engine::NextFrame();
    }
  }
}

bool LevelObjectIndicatorManager::Tracked(const engine::SceneObject& object) const {
  return std::any_of(
      objectsWithIndicators.begin(), objectsWithIndicators.end(),
      [&](const engine::Ref<engine::SceneObject>& each) { return each.TryGet() == &object; });
}

void LevelObjectIndicatorManager::OnAdded(engine::SceneObject* sender, GamePlayStatsScript*) {
  OnAddLevelObjectToGame(sender);
}

void LevelObjectIndicatorManager::OnRemoved(engine::SceneObject* sender, GamePlayStatsScript*) {
  OnRemoveLevelObjectFromGame(sender);
}

void LevelObjectIndicatorManager::OnAddLevelObjectToGame(engine::SceneObject* sender) {
  if (!sender || Tracked(*sender)) return;
  engine::SceneObject* prefab = nullptr;
  // An IndicatorProperties component decides alone: if its template is empty, the one in the stats
  // is not consulted and no indicator is made.
  if (auto* properties = sender->GetComponent<IndicatorProperties>())
    prefab = properties->IndicatorPrefab.TryGet();
  else if (auto* stats = sender->GetComponent<GamePlayStatsScript>())
    prefab = stats->LevelObjectIndicatorPrefab.TryGet();
  if (!prefab) return;
  // Recorded before the indicator is made, so an object whose indicator fails still counts as
  // tracked and is not tried again while it stays listed.
  objectsWithIndicators.emplace_back(*sender);
  engine::SceneObject* indicator =
      InstantiateGUIElement(*prefab, glm::vec3(0), glm::quat(1, 0, 0, 0), false);
  if (!indicator) return;
  auto* marker = indicator->GetComponent<LevelObjectIndicator>();
  if (!marker) {
    DestroyGUIElement(*indicator);
    return;
  }
  marker->Initialize(sender);
  indicators.emplace_back(*indicator);
}

void LevelObjectIndicatorManager::OnRemoveLevelObjectFromGame(engine::SceneObject* sender) {
  if (!sender) return;
  std::erase_if(objectsWithIndicators, [&](const engine::Ref<engine::SceneObject>& each) {
    return each.TryGet() == sender;
  });
}

// Takes out at most one entry a call, the last one whose object is gone or inactive. With entries
// 1 and 3 of 0 to 3 gone, this call erases 3 and the next erases 1.
void LevelObjectIndicatorManager::CleanUp() {
  auto gone = std::find_if(
      objectsWithIndicators.rbegin(), objectsWithIndicators.rend(),
      [](const engine::Ref<engine::SceneObject>& each) { return !each || !each->activeSelf(); });
  // The base() of a reverse iterator lies one past its element, so stepping on once first makes it
  // land on the gone entry.
  if (gone != objectsWithIndicators.rend()) objectsWithIndicators.erase(std::next(gone).base());
}

void LevelObjectIndicatorManager::DesotryAllIndicators() {
  // Swapped out first, so the member is already empty while the loop destroys the indicators from
  // a local list.
  std::vector<engine::Ref<engine::SceneObject>> returning;
  returning.swap(indicators);
  for (const engine::Ref<engine::SceneObject>& indicator : returning)
    if (engine::SceneObject* live = indicator.TryGet()) DestroyGUIElement(*live);
}

}  // namespace game
