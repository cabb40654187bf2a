#pragma once

// A state of a level script that plays one cut-scene, optionally freezes the helicopter and
// takes control away once the screen's transition into the cut-scene has passed, and moves its
// machine on when the cut-scene has finished, handing control back if asked.
//
// | operation (by name) | effect                                  |
// |---------------------|-----------------------------------------|
// | Skip                | skips the cut-scene being played        |

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class GameObjectStateMachine;
class IngameCutSceneConfig;
class IngameCutscene;

class PlayIngameCutsceneState : public engine::Component {
 public:
  /// Seconds a state that skips its cut-scene on a replay waits before moving on.
  static constexpr float kReplaySkipDelay = 1;

  bool cutSceneWasSkipped = false;
  engine::Ref<IngameCutscene> ingameCutSceneInstance;
  engine::Ref<engine::SceneObject> cutsceneGameObject;  ///< An object, or a template to copy.
  bool instantiateNewPrefab = false;
  std::string nextStateName;  ///< Empty: the next state of the sequence.
  bool skipOnReplay = false;
  bool applyPlayerVehicleSettings = true;
  bool freezePlayerAfterScreenTransition = false;
  bool disablePlayerControlPlayerAfterScreenTransition = false;
  bool enablePlayerControlOnFinish = false;
  bool resetPlayerControlsOnFinish = false;

  bool HasFinished() const;
  void Skip();
  IngameCutscene* SetupCutscene();
  void SendStateChange();
  void EnablePlayerControls();

  static void Describe(engine::Type<PlayIngameCutsceneState>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine SendDelayedStateChange();
  engine::Routine WaitForTransitionToFreeze();

  engine::Ref<GameObjectStateMachine> m_stateMachine;
  engine::Ref<IngameCutSceneConfig> m_ingameCutsceneConfig;
  bool m_enableControlsExecuted = false;
};

}  // namespace game
