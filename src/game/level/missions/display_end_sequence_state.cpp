/*
 * Picks one ending when the state is entered and reports the result to the level manager. Success
 * is tested first, then the loss of the vehicle, then a failed mission-critical objective; each
 * path reaches SendOutcome, directly or once its cut-scene has finished. Which report is sent is
 * decided after a short delay by MissionManager::CheckSuccess, not by the cut-scene that was
 * played.
 */
#include "game/level/missions/display_end_sequence_state.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/level/cutscenes/ingame_cutscene.h"
#include "game/level/flow/in_game_screen.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/cutscenes/player_objective_cutscene.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void DisplayEndSequenceState::Describe(engine::Type<DisplayEndSequenceState>& type) {
  using D = DisplayEndSequenceState;
  type.Field("delayBeforeSendingOutcomeToLevelManager", &D::delayBeforeSendingOutcomeToLevelManager,
             "game seconds")
      .Field("genericMissionCompletionPrefab", &D::genericMissionCompletionPrefab,
             "played on success when the mission has no cut-scene of its own")
      .Field("playerDeathEndSequencePrefab", &D::playerDeathEndSequencePrefab,
             "played when the helicopter is lost");
}
REGISTER_COMPONENT(DisplayEndSequenceState, engine::Component);

void DisplayEndSequenceState::OnEnable() {
  if (InGameScreenObject* screen = InGameScreen()) screen->Clear();
  MissionManager* missions = LevelSystems::MissionManager();
  const Mission* mission = missions ? missions->mission.TryGet() : nullptr;
  // Mission fills succees while it is summarised, so the summary must be complete before this
  // state is entered.
  if (mission && mission->succees) {
    // The mission's own cut-scene wins over the generic one. With neither, the outcome is sent
    // without a cut-scene.
    engine::SceneObject* prefab = mission->completionCutScenePrefab
                                      ? mission->completionCutScenePrefab.TryGet()
                                      : genericMissionCompletionPrefab.TryGet();
    if (prefab && PlayCutscene(*prefab, ingameCutscene))
      StartRoutine(WaitForCutSceneToFinish(ingameCutscene));
    else
      SendOutcome();
    return;
  }
  const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  // Tested before the objectives: if the vehicle is exploding and a critical objective has failed
  // as well, the death sequence plays.
  if (vehicle && vehicle->vehicleState == VehicleState::Exploading) {
    PlayObjectiveCutscene(playerDeathEndSequencePrefab.TryGet());
    return;
  }
  const PlayerObjectivesManager* objectives = LevelSystems::PlayerObjectivesManager();
  if (PlayerObjective* failed =
          objectives ? objectives->GetFailedMissionCriticalObjective() : nullptr) {
    // Stored before the cut-scene is created, because PlayObjectiveCutscene passes it on.
    _failedCriticalObjective = failed;
    if (failed->failCutscene)
      PlayObjectiveCutscene(failed->failCutscene.TryGet());
    else
      SendOutcome();
    return;
  }
  // No known cause of failure matched. The death sequence stands in, so that the level still gets
  // its outcome.
  engine::log::Error("DisplayEndSequenceState: Mission has Failed but can't select a sequence");
  PlayObjectiveCutscene(playerDeathEndSequencePrefab.TryGet());
}

bool DisplayEndSequenceState::PlayCutscene(engine::SceneObject& prefab,
                                           engine::Ref<IngameCutscene>& played) {
  engine::SceneObject& copy = engine::World::Get().Instantiate(prefab, &object());
  played = copy.GetComponent<IngameCutscene>();
  // False lets the caller send the outcome at once, since there would be no hasFinished to wait
  // for.
  if (!played) return false;
  played->Play();
  return true;
}

void DisplayEndSequenceState::PlayObjectiveCutscene(engine::SceneObject* prefab) {
  if (!prefab) {
    SendOutcome();
    return;
  }
  engine::SceneObject& copy = engine::World::Get().Instantiate(*prefab, &object());
  playerObjectiveCutscene = copy.GetComponent<PlayerObjectiveCutscene>();
  PlayerObjectiveCutscene* cutscene = playerObjectiveCutscene.TryGet();
  if (!cutscene) {
    SendOutcome();
    return;
  }
  // The cut-scene's binders point its cameras at the failed objective's ship; a player death
  // has no objective.
  cutscene->playerObjective = _failedCriticalObjective;
  cutscene->Play();
  StartRoutine(WaitForCutSceneToFinish(engine::Ref<IngameCutscene>(cutscene)));
}

engine::Routine DisplayEndSequenceState::WaitForCutSceneToFinish(
    engine::Ref<IngameCutscene> cutscene) {
  // An empty reference counts as finished too; otherwise a cut-scene that disappears would keep
  // the level from ever receiving its outcome.
  co_await engine::Until([cutscene] { return !cutscene || cutscene->hasFinished; });
  SendOutcome();
}

void DisplayEndSequenceState::SendOutcome() { StartRoutine(NotifyLevelManager()); }

engine::Routine DisplayEndSequenceState::NotifyLevelManager() {
  co_await engine::Seconds(delayBeforeSendingOutcomeToLevelManager);
  // Both managers are looked up after the delay, as they may have changed or gone during it.
  LevelManager* level = LevelSystems::LevelManager();
  const MissionManager* missions = LevelSystems::MissionManager();
  if (!level || !missions) co_return;
  if (missions->CheckSuccess())
    level->LevelCompleted();
  else
    level->LevelFailed();
}

}  // namespace game
