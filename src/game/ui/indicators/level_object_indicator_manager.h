#pragma once

// Gives every level object that names an indicator template its HUD indicator, as the object
// joins the game; objects already there when the level starts get theirs one a frame. The
// indicators return themselves to the pool when their objects go.

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class GamePlayStatsScript;

class LevelObjectIndicatorManager : public GUIElementSpawnerBaseClass {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objectsWithIndicators;  ///< Tracked objects.
  std::vector<engine::Ref<engine::SceneObject>> indicators;             ///< Made, in order.

  void OnAddLevelObjectToGame(engine::SceneObject* sender);
  void OnRemoveLevelObjectFromGame(engine::SceneObject* sender);
  void DesotryAllIndicators();

  static void Describe(engine::Type<LevelObjectIndicatorManager>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnAdded(engine::SceneObject* sender, GamePlayStatsScript* stats);
  void OnRemoved(engine::SceneObject* sender, GamePlayStatsScript* stats);
  bool Tracked(const engine::SceneObject& object) const;
  void CleanUp();
  engine::Routine WaitForLevelManager();
  engine::Routine AddObjectsAlreadyInGame();
};

}  // namespace game
