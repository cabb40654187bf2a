#pragma once

// Gives every enemy in the level a marker at the screen's edge, as the enemy joins the game.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GamePlayStatsScript;

class OffScreenIndicatorManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> indicatorPrefab;                     ///< The marker template.
  std::vector<engine::Ref<engine::SceneObject>> objectsWithIndicators;  ///< Never untracked.

  void OnAddLevelObjectToGame(engine::SceneObject* sender, GamePlayStatsScript* stats);

  static void Describe(engine::Type<OffScreenIndicatorManager>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateIndicator(engine::SceneObject& enemy);
};

}  // namespace game
