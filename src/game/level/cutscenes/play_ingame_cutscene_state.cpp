/*
 * Runs one cut-scene as a state of a parent state machine. OnEnable either takes the replay
 * shortcut or sets the cut-scene up, applies the optional config, starts its machine and launches
 * the routine that waits out the screen transition. Update then polls the cut-scene's hasFinished
 * and asks the parent machine to move on, giving control back if configured.
 * ingameCutSceneInstance links these steps: until SetupCutscene fills it, Skip does nothing and
 * HasFinished is false.
 */
#include "game/level/cutscenes/play_ingame_cutscene_state.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/cutscenes/ingame_cut_scene_config.h"
#include "game/level/cutscenes/ingame_cutscene.h"
#include "game/level/flow/in_game_screen.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void PlayIngameCutsceneState::Describe(engine::Type<PlayIngameCutsceneState>& type) {
  using P = PlayIngameCutsceneState;
  type.Field("cutsceneGameObject", &P::cutsceneGameObject, "the cut-scene, or its template")
      .Field("instantiateNewPrefab", &P::instantiateNewPrefab, "play a new copy")
      .Field("nextStateName", &P::nextStateName, "empty: the next state")
      .Field("skipOnReplay", &P::skipOnReplay)
      .Field("applyPlayerVehicleSettings", &P::applyPlayerVehicleSettings,
             "the four helicopter options below take effect")
      .Field("freezePlayerAfterScreenTransition", &P::freezePlayerAfterScreenTransition)
      .Field("disablePlayerControlPlayerAfterScreenTransition",
             &P::disablePlayerControlPlayerAfterScreenTransition)
      .Field("enablePlayerControlOnFinish", &P::enablePlayerControlOnFinish)
      .Field("resetPlayerControlsOnFinish", &P::resetPlayerControlsOnFinish)
      .Operation("Skip", &P::Skip);
}
REGISTER_COMPONENT(PlayIngameCutsceneState, engine::Component);

void PlayIngameCutsceneState::OnCreate() {
  m_stateMachine = GetComponentInParent<GameObjectStateMachine>();
  m_ingameCutsceneConfig = GetComponent<IngameCutSceneConfig>();
}

bool PlayIngameCutsceneState::HasFinished() const {
  return ingameCutSceneInstance && ingameCutSceneInstance->hasFinished;
}

void PlayIngameCutsceneState::Skip() {
  if (!ingameCutSceneInstance) return;
  cutSceneWasSkipped = true;
  ingameCutSceneInstance->Skip();
}

void PlayIngameCutsceneState::OnEnable() {
  // Cleared on each enable, so a state that is entered again can hand control back again.
  m_enableControlsExecuted = false;
  const LevelManager* manager = LevelSystems::LevelManager();
  if (skipOnReplay && manager && manager->IsReplay()) {
    // No cut-scene is set up on this path; the routine moves the parent machine on after
    // kReplaySkipDelay, 1 second.
    StartRoutine(SendDelayedStateChange());
    return;
  }
  IngameCutscene* cutscene = SetupCutscene();
  if (!cutscene) return;
  // Applied before the sequence starts, so that its first state already runs with the config in
  // effect.
  if (IngameCutSceneConfig* config = m_ingameCutsceneConfig.TryGet()) config->Apply(*cutscene);
  if (cutscene->m_gameObjectStateMachine) cutscene->m_gameObjectStateMachine->ChangeState();
  StartRoutine(WaitForTransitionToFreeze());
}

IngameCutscene* PlayIngameCutsceneState::SetupCutscene() {
  engine::SceneObject* source = cutsceneGameObject.TryGet();
  if (!source) return nullptr;
  engine::SceneObject* cutscene =
      instantiateNewPrefab ? &engine::World::Get().Instantiate(*source) : source;
  // Taken from the object chosen above, which is the copy when instantiateNewPrefab is set, so
  // later polls and skips reach what is playing and not the template.
  ingameCutSceneInstance = cutscene->GetComponent<IngameCutscene>();
  if (!cutscene->active()) cutscene->SetActive(true);
  return ingameCutSceneInstance.TryGet();
}

void PlayIngameCutsceneState::Update() {
  if (HasFinished()) SendStateChange();
  // Control comes back only once the cut-scene is over, not while it plays.
  if (HasFinished() && applyPlayerVehicleSettings && enablePlayerControlOnFinish &&
      !m_enableControlsExecuted)
    EnablePlayerControls();
}

void PlayIngameCutsceneState::SendStateChange() {
  GameObjectStateMachine* machine = m_stateMachine.TryGet();
  if (!machine) return;
  if (nextStateName.empty())
    machine->ChangeState();
  else
    machine->ChangeState(nextStateName);
}

void PlayIngameCutsceneState::EnablePlayerControls() {
  // Set before the vehicle is looked up, so the hand-back is tried once per enable even when there
  // is no vehicle.
  m_enableControlsExecuted = true;
  if (PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle())
    vehicle->EnablePlayerControl(resetPlayerControlsOnFinish);
}

engine::Routine PlayIngameCutsceneState::SendDelayedStateChange() {
  co_await engine::Seconds(kReplaySkipDelay);
  SendStateChange();
}

engine::Routine PlayIngameCutsceneState::WaitForTransitionToFreeze() {
  // Two waits are needed, one for the transition to appear and one for it to end. With the second
  // alone, a routine started before the transition showed would pass at once and freeze the
  // helicopter too early. An absent screen keeps the first wait going but ends the second.
  co_await engine::Until([] {
    const InGameScreenObject* screen = InGameScreen();
    return screen && screen->showingTransition;
  });
  co_await engine::While([] {
    const InGameScreenObject* screen = InGameScreen();
    return screen && screen->showingTransition;
  });
  if (!applyPlayerVehicleSettings) co_return;
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  if (!vehicle) co_return;
  if (freezePlayerAfterScreenTransition) vehicle->FreezePlayer(true, true);
  if (disablePlayerControlPlayerAfterScreenTransition) vehicle->DisablePlayerControl();
}

}  // namespace game
