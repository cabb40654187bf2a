#pragma once

// The mission's last state: it clears the HUD, plays the success, objective-failure or
// player-death cut-scene, and then tells the level manager that the level is completed or
// failed.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class IngameCutscene;
class PlayerObjective;
class PlayerObjectiveCutscene;

class DisplayEndSequenceState : public engine::Component {
 public:
  float delayBeforeSendingOutcomeToLevelManager = 0.25f;            ///< Game seconds.
  engine::Ref<engine::SceneObject> genericMissionCompletionPrefab;  ///< Played on success.
  engine::Ref<engine::SceneObject> playerDeathEndSequencePrefab;    ///< Required.
  engine::Ref<PlayerObjective> _failedCriticalObjective;
  engine::Ref<PlayerObjectiveCutscene> playerObjectiveCutscene;
  engine::Ref<IngameCutscene> ingameCutscene;

  static void Describe(engine::Type<DisplayEndSequenceState>& type);

 protected:
  void OnEnable() override;

 private:
  /// Plays a copy of `prefab` under this state; false when it carries no cut-scene.
  bool PlayCutscene(engine::SceneObject& prefab, engine::Ref<IngameCutscene>& played);
  void PlayObjectiveCutscene(engine::SceneObject* prefab);
  void SendOutcome();
  engine::Routine WaitForCutSceneToFinish(engine::Ref<IngameCutscene> cutscene);
  engine::Routine NotifyLevelManager();
};

}  // namespace game
