/*
 * On start, copies a cut-scene template beneath its own object, gives the copy its objective and
 * then sets the copy's state machine going. The objective goes in before the state change, so
 * whatever that change starts already finds it.
 */
#include "game/objectives/cutscenes/display_player_objective_cut_scene.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/objectives/cutscenes/player_objective_cutscene.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {

void DisplayPlayerObjectiveCutScene::Describe(engine::Type<DisplayPlayerObjectiveCutScene>& type) {
  type.Field("playerObjectiveToInsert", &DisplayPlayerObjectiveCutScene::playerObjectiveToInsert)
      .Field("cutSceneGameObjectPrefab", &DisplayPlayerObjectiveCutScene::cutSceneGameObjectPrefab,
             "cut-scene template");
}
REGISTER_COMPONENT(DisplayPlayerObjectiveCutScene, engine::Component);

void DisplayPlayerObjectiveCutScene::Start() {
  if (engine::SceneObject* cutSceneTemplate = cutSceneGameObjectPrefab.TryGet()) {
    InstantiateAndPlayCutScene(*cutSceneTemplate);
  }
}

void DisplayPlayerObjectiveCutScene::InstantiateAndPlayCutScene(
    engine::SceneObject& cutSceneTemplate) {
  engine::SceneObject& copy = engine::World::Get().Instantiate(cutSceneTemplate, &object());
  // Looked up on the copy and not the template, so the objective set below leaves the template as
  // authored.
  playerObjectiveCutscene = copy.GetComponentInChildren<PlayerObjectiveCutscene>(true);
  PlayerObjectiveCutscene* cutscene = playerObjectiveCutscene.TryGet();
  // A copy without this component stays in the scene but is not played.
  if (!cutscene) return;
  if (playerObjectiveToInsert) cutscene->playerObjective = playerObjectiveToInsert;
  GameObjectStateMachine* machine = cutscene->m_gameObjectStateMachine.TryGet();
  // The machine on the cut-scene's own object stands in when the reference is unset.
  if (!machine) machine = cutscene->object().GetComponent<GameObjectStateMachine>();
  if (machine) machine->ChangeState();
}

}  // namespace game
