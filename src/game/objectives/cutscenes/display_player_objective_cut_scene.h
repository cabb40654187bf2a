#pragma once

// Creates an objective's cut-scene under its own object and plays it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjective;
class PlayerObjectiveCutscene;

class DisplayPlayerObjectiveCutScene : public engine::Component {
 public:
  engine::Ref<PlayerObjective> playerObjectiveToInsert;  ///< None keeps the template's.
  engine::Ref<engine::SceneObject> cutSceneGameObjectPrefab;
  engine::Ref<PlayerObjectiveCutscene> playerObjectiveCutscene;  ///< The one created.

  void InstantiateAndPlayCutScene(engine::SceneObject& cutSceneTemplate);

  static void Describe(engine::Type<DisplayPlayerObjectiveCutScene>& type);

 protected:
  void Start() override;
};

}  // namespace game
