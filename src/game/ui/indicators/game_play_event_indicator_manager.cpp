/*
 * Turns events of objectives, AI targets and kills into indicator elements, and takes those
 * elements back when their object or purpose is gone. Objective and AI events go through
 * CreateIndicator, which enters the object and its indicator in two lists and a map;
 * RemoveIndicatorForGameObject undoes all three. Scoring indicators enter the lists but not the
 * map, so removal by object does not find them there. Update sweeps the lists every frame for
 * entries that were switched off or destroyed without an event.
 */
#include "game/ui/indicators/game_play_event_indicator_manager.h"

#include <algorithm>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/targets/ai_objective_target.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/progress/scoring_system.h"
#include "game/ui/indicators/game_play_event_indicator.h"
#include "game/ui/indicators/scoring_indicator.h"

namespace game {

namespace {

// An element back in a pool still exists but is switched off, so an inactive object counts as gone
// just like a destroyed one.
bool Gone(const engine::Ref<engine::SceneObject>& object) {
  return !object || !object->activeSelf();
}

}  // namespace

void GamePlayEventIndicatorManager::Describe(engine::Type<GamePlayEventIndicatorManager>& type) {
  type.Field("spawnScoringIndicators", &GamePlayEventIndicatorManager::spawnScoringIndicators,
             "a scoring indicator for each object destroyed")
      .Field("scoringIndicatorPrefab", &GamePlayEventIndicatorManager::scoringIndicatorPrefab)
      .Operation("CleanUpIndicators", &GamePlayEventIndicatorManager::CleanUpIndicators)
      .Operation("DesotryAllIndicators", &GamePlayEventIndicatorManager::DesotryAllIndicators);
}
REGISTER_COMPONENT(GamePlayEventIndicatorManager, GUIElementSpawnerBaseClass);

void GamePlayEventIndicatorManager::OnEnable() {
  GamePlayEventIndicator::OnIndicatorNotNeeded.Add(
      this, &GamePlayEventIndicatorManager::OnIndicatorNotNeeded);
  AIObjectiveTarget::OnAIObjectiveInProgress.Add(
      this, &GamePlayEventIndicatorManager::OnAIObjectiveInProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Add(this,
                                               &GamePlayEventIndicatorManager::OnAIObjectiveEnded);
  AIObjectiveTarget::OnAIObjectiveAborted.Add(this,
                                              &GamePlayEventIndicatorManager::OnAIObjectiveEnded);
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(
      this, &GamePlayEventIndicatorManager::OnPlayerDestroyedAnObject);
  PlayerObjectivesManager::OnPlayerObjectiveChanged.Add(
      this, &GamePlayEventIndicatorManager::OnPlayerObjectiveChanged);
  PlayerObjectivesManager::OnTargetOnPlayerObjectiveHasChanged.Add(
      this, &GamePlayEventIndicatorManager::OnTargetOnPlayerObjectiveHasChanged);
  // The lists outlive a disabled spell, as OnDisable only unsubscribes, so the sweep comes before
  // new entries are made.
  CleanUpIndicators();
  // An objective already under way gets its indicator at once.
  MissionManager* mission = LevelSystems::MissionManager();
  auto* objectives = mission ? mission->GetComponent<PlayerObjectivesManager>() : nullptr;
  // The event for this objective may have been raised before the handlers were added, so the
  // handler is called by hand. There is no previous objective, hence nothing to remove.
  if (objectives && !objectives->playerObjectivesInProgress.empty())
    OnPlayerObjectiveChanged(objectives->playerObjectivesInProgress.front().TryGet(), nullptr);
}

// Mirrors OnEnable handler for handler; a subscription added there needs its removal here, or the
// event would still call a disabled manager.
void GamePlayEventIndicatorManager::OnDisable() {
  GamePlayEventIndicator::OnIndicatorNotNeeded.Remove(
      this, &GamePlayEventIndicatorManager::OnIndicatorNotNeeded);
  AIObjectiveTarget::OnAIObjectiveInProgress.Remove(
      this, &GamePlayEventIndicatorManager::OnAIObjectiveInProgress);
  AIObjectiveTarget::OnAIObjectiveComplete.Remove(
      this, &GamePlayEventIndicatorManager::OnAIObjectiveEnded);
  AIObjectiveTarget::OnAIObjectiveAborted.Remove(
      this, &GamePlayEventIndicatorManager::OnAIObjectiveEnded);
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Remove(
      this, &GamePlayEventIndicatorManager::OnPlayerDestroyedAnObject);
  PlayerObjectivesManager::OnPlayerObjectiveChanged.Remove(
      this, &GamePlayEventIndicatorManager::OnPlayerObjectiveChanged);
  PlayerObjectivesManager::OnTargetOnPlayerObjectiveHasChanged.Remove(
      this, &GamePlayEventIndicatorManager::OnTargetOnPlayerObjectiveHasChanged);
}

void GamePlayEventIndicatorManager::OnPlayerObjectiveChanged(PlayerObjective* newObjective,
                                                             PlayerObjective* previous) {
  // The old indicator goes first. If both objectives point at one object, creating first would be
  // refused by HasIndicator, and the removal after it would leave the object with no indicator.
  if (previous) {
    PlayerObjectiveTarget* old = previous->currentObjectiveTarget.TryGet();
    // An objective that has ended may hold no current target any more; its last one is then the
    // object that still carries the indicator.
    if (!old) old = previous->previousObjectiveTarget.TryGet();
    if (old) RemoveIndicatorForGameObject(old->object());
  }
  PlayerObjectiveTarget* target =
      newObjective ? newObjective->currentObjectiveTarget.TryGet() : nullptr;
  if (target) CreateIndicatorForObjectiveTarget(target->object(), *target);
}

void GamePlayEventIndicatorManager::OnTargetOnPlayerObjectiveHasChanged(
    PlayerObjectiveTarget* newTarget, PlayerObjectiveTarget* previousTarget) {
  if (previousTarget) RemoveIndicatorForGameObject(previousTarget->object());
  // A target that is not in progress gets no indicator here, though the old one has been removed
  // by now.
  if (newTarget && newTarget->objectiveTargetState == ObjectiveState::InProgress)
    CreateIndicatorForObjectiveTarget(newTarget->object(), *newTarget);
}

void GamePlayEventIndicatorManager::CreateIndicatorForObjectiveTarget(
    engine::SceneObject& sender, PlayerObjectiveTarget& senderPlayerObjectiveTarget) {
  engine::SceneObject* prefab = senderPlayerObjectiveTarget.gameplayEventIndicatorPrefab.TryGet();
  // An object has at most one indicator by this path, and a target that names no template gets
  // none.
  if (HasIndicator(sender) || !prefab) return;
  CreateIndicator(sender, *prefab);
}

void GamePlayEventIndicatorManager::Update() { CleanUpIndicators(); }

// Looks in the list and not in the map, so an object counts as taken until Forget drops it, even
// when its indicator has already gone.
bool GamePlayEventIndicatorManager::HasIndicator(const engine::SceneObject& object) const {
  return std::any_of(
      objectsWithIndicators.begin(), objectsWithIndicators.end(),
      [&](const engine::Ref<engine::SceneObject>& each) { return each.TryGet() == &object; });
}

engine::SceneObject* GamePlayEventIndicatorManager::CreateIndicator(
    engine::SceneObject& objectThatNeedsIndicator, engine::SceneObject& indicatorPrefab) {
  engine::SceneObject* indicator =
      InstantiateGUIElement(indicatorPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0), false);
  // Nothing is recorded until the element exists, so a failed instantiation leaves the object free
  // for a later attempt.
  if (!indicator) return nullptr;
  objectsWithIndicators.emplace_back(objectThatNeedsIndicator);
  indicators.emplace_back(*indicator);
  indicatorByGameObject_[engine::Ref<engine::SceneObject>(objectThatNeedsIndicator)] = indicator;
  // The sender is what IndicatorOf later compares to tell whether a reused element still belongs
  // to this object.
  if (auto* kind = indicator->GetComponent<GamePlayEventIndicator>())
    kind->eventSender = &objectThatNeedsIndicator;
  return indicator;
}

// Looks up the map and drops an entry that has gone stale, so a lookup can change the map. The
// const_cast only serves to build the key.
engine::SceneObject* GamePlayEventIndicatorManager::IndicatorOf(const engine::SceneObject& object) {
  auto found = indicatorByGameObject_.find(
      engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject&>(object)));
  if (found == indicatorByGameObject_.end()) return nullptr;
  engine::SceneObject* indicator = found->second.TryGet();
  // A pooled indicator may since serve another object: then it is not this one's any more.
  auto* kind = indicator ? indicator->GetComponent<GamePlayEventIndicator>() : nullptr;
  // If A's element went back to the pool and now serves B, a lookup for A finds B as the sender,
  // erases A's entry and returns null; B's indicator is left alone. An element without the
  // component cannot be checked this way and is accepted.
  if (!indicator || !indicator->activeSelf() || (kind && kind->eventSender.TryGet() != &object)) {
    indicatorByGameObject_.erase(found);
    return nullptr;
  }
  return indicator;
}

// Drops every entry for the object, since a kill can list an object that is listed already.
void GamePlayEventIndicatorManager::Forget(const engine::SceneObject& object) {
  std::erase_if(objectsWithIndicators, [&](const engine::Ref<engine::SceneObject>& each) {
    return each.TryGet() == &object;
  });
}

void GamePlayEventIndicatorManager::RemoveIndicatorForGameObject(
    engine::SceneObject& objectWhichIndicatorNeedsRemoving) {
  engine::SceneObject& object = objectWhichIndicatorNeedsRemoving;
  // Makes repeated removal harmless: a second ended or not-needed event for the same object stops
  // here.
  if (!HasIndicator(object)) return;
  engine::SceneObject* indicator = IndicatorOf(object);
  // Without a live indicator the entry would block the clean-up for ever.
  Forget(object);
  if (!indicator) return;
  std::erase_if(indicators, [&](const engine::Ref<engine::SceneObject>& each) {
    return each.TryGet() == indicator;
  });
  indicatorByGameObject_.erase(engine::Ref<engine::SceneObject>(object));
  // Comes after all bookkeeping, because returning an element runs handlers; one that asks to
  // remove the same object again finds no entry and returns.
  DestroyGUIElement(*indicator);
}

void GamePlayEventIndicatorManager::OnIndicatorNotNeeded(GamePlayEventIndicator* sender) {
  if (!sender) return;
  // With the sender alive the element is removed through its object, which also clears the lists
  // and the map. With the sender destroyed there is no key left, so the element is returned
  // directly and the sweep drops the dead entries.
  if (engine::SceneObject* object = sender->eventSender.TryGet())
    RemoveIndicatorForGameObject(*object);
  else
    DestroyGUIElement(sender->object());
}

void GamePlayEventIndicatorManager::OnAIObjectiveInProgress(AIObjectiveTarget* target) {
  if (!target || HasIndicator(target->object())) return;
  if (engine::SceneObject* prefab = target->indicatorPrefab.TryGet())
    CreateIndicator(target->object(), *prefab);
}

// Serves both completion and abortion, as either one ends the need for the indicator.
void GamePlayEventIndicatorManager::OnAIObjectiveEnded(AIObjectiveTarget* target) {
  if (target) RemoveIndicatorForGameObject(target->object());
}

// Bypasses CreateIndicator, so the kill gets its score even when the object still has an
// indicator, and the map entry of that indicator is not overwritten.
void GamePlayEventIndicatorManager::OnPlayerDestroyedAnObject(GamePlayStatsScript* stats) {
  engine::SceneObject* prefab = scoringIndicatorPrefab.TryGet();
  if (!spawnScoringIndicators || !prefab || !stats) return;
  engine::SceneObject* indicator =
      InstantiateGUIElement(*prefab, glm::vec3(0), glm::quat(1, 0, 0, 0), false);
  if (!indicator) return;
  objectsWithIndicators.emplace_back(stats->object());
  indicators.emplace_back(*indicator);
  if (auto* scoring = indicator->GetComponent<ScoringIndicator>()) {
    scoring->worldSpacePosition = stats->object().position();
    // The score has been or is about to be given these points at the multiplier that stands
    // now; the kill raises it only for the kills after.
    const ScoringSystem* system = GameSystems::ScoringSystem();
    scoring->SetScore(stats->baseScoreValue, system ? system->ScoringMultiplier() : 1);
    scoring->eventSender = &stats->object();
  }
}

// Drops at most one object and one indicator per call, newest first, and leaves the rest to later
// frames. Stopping after one matters: the removal erases from the same lists and would invalidate
// an iterator kept for a further search.
void GamePlayEventIndicatorManager::CleanUpIndicators() {
  auto object = std::find_if(objectsWithIndicators.rbegin(), objectsWithIndicators.rend(), Gone);
  if (object != objectsWithIndicators.rend()) {
    // Switched off but still there: its indicator may be live and has to be returned, not just
    // forgotten.
    if (engine::SceneObject* gone = object->TryGet())
      RemoveIndicatorForGameObject(*gone);
    else
      objectsWithIndicators.erase(std::next(object).base());  // destroyed: nothing to return
  }
  auto indicator = std::find_if(indicators.rbegin(), indicators.rend(), Gone);
  // A reverse iterator's base lies one past its element, so it is advanced first: for the last of
  // three entries, std::next gives a base at index 2, which is that entry.
  if (indicator != indicators.rend()) indicators.erase(std::next(indicator).base());
}

void GamePlayEventIndicatorManager::DesotryAllIndicators() {
  // A copy: returning an element runs its handlers, which may touch the lists.
  std::vector<engine::Ref<engine::SceneObject>> returning;
  returning.swap(indicators);
  for (const engine::Ref<engine::SceneObject>& indicator : returning)
    if (engine::SceneObject* live = indicator.TryGet()) DestroyGUIElement(*live);
  // With these emptied as well, HasIndicator answers no and the same objects can be given new
  // indicators.
  objectsWithIndicators.clear();
  indicatorByGameObject_.clear();
}

}  // namespace game
