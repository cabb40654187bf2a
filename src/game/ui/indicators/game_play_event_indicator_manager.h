#pragma once

// Makes and removes the HUD's gameplay event indicators as the level runs: one for the current
// target of the player's current objective, one for every AI objective under way (a boat
// boarding a ship, a helicopter lifting cargo) and, when asked, a short-lived scoring indicator
// where the player destroyed something. Indicators come from the
// UI element pool and go back to it; each world object names its own indicator template.

#include <map>
#include <vector>

#include "engine/scene/ref.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class AIObjectiveTarget;
class GamePlayEventIndicator;
class PlayerObjective;
class PlayerObjectiveTarget;
class GamePlayStatsScript;

class GamePlayEventIndicatorManager : public GUIElementSpawnerBaseClass {
 public:
  bool spawnScoringIndicators = false;  ///< A scoring indicator for each object destroyed.
  engine::Ref<engine::SceneObject> scoringIndicatorPrefab;

  /// World objects with an indicator, in order of creation.
  std::vector<engine::Ref<engine::SceneObject>> objectsWithIndicators;
  /// Indicators made, in order of creation.
  std::vector<engine::Ref<engine::SceneObject>> indicators;

  engine::SceneObject* CreateIndicator(engine::SceneObject& objectThatNeedsIndicator,
                                       engine::SceneObject& indicatorPrefab);
  void CreateIndicatorForObjectiveTarget(engine::SceneObject& sender,
                                         PlayerObjectiveTarget& senderPlayerObjectiveTarget);
  void RemoveIndicatorForGameObject(engine::SceneObject& objectWhichIndicatorNeedsRemoving);
  void CleanUpIndicators();
  void DesotryAllIndicators();
  /// The live indicator of a world object; null when it has none.
  engine::SceneObject* IndicatorOf(const engine::SceneObject& object);

  void OnIndicatorNotNeeded(GamePlayEventIndicator* sender);
  void OnPlayerObjectiveChanged(PlayerObjective* newObjective, PlayerObjective* previous);
  void OnTargetOnPlayerObjectiveHasChanged(PlayerObjectiveTarget* newTarget,
                                           PlayerObjectiveTarget* previousTarget);
  void OnAIObjectiveInProgress(AIObjectiveTarget* target);
  void OnAIObjectiveEnded(AIObjectiveTarget* target);
  void OnPlayerDestroyedAnObject(GamePlayStatsScript* levelObjectStats);

  static void Describe(engine::Type<GamePlayEventIndicatorManager>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool HasIndicator(const engine::SceneObject& object) const;
  void Forget(const engine::SceneObject& object);

  std::map<engine::Ref<engine::SceneObject>, engine::Ref<engine::SceneObject>>
      indicatorByGameObject_;
};

}  // namespace game
