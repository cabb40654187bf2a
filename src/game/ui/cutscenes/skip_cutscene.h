#pragma once

// Skips an in-game cut-scene when the player holds a press: a touch anywhere no widget takes, or
// the submit button. A gauge fills while the press is held; letting go early cancels it.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/gui/gui_element_spawner_base_class.h"

namespace game {

class PlayIngameCutsceneState;

class SkipCutscene : public GUIElementSpawnerBaseClass {
 public:
  bool skippingInProgess = false;                       ///< A hold is being timed.
  float currentTime = 0;                                ///< Game seconds of holding still needed.
  engine::Ref<engine::SceneObject> skipCutSceneWidget;  ///< The gauge template.
  float pressTime = 1;                                  ///< Game seconds the press must be held.

  bool SkipTriggered() const { return alreadySkipped_; }
  /// 1 at the start of a hold down to 0 when it is complete; 0 while none runs.
  float Progress() const { return currentTime > 0 ? currentTime / pressTime : 0; }

  void Skip();
  bool SkippingButtonsPressed();
  /// The interface reports a press that no widget took.
  void OnPress(bool pressed);

  static void Describe(engine::Type<SkipCutscene>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Hold();
  engine::Routine SkipWhenCameraIsStill();
  bool CutsceneRunning() const;

  bool screenIsPressed_ = false;
  bool submitIsPressed_ = false;
  bool waitingForDependecies_ = false;
  bool alreadySkipped_ = false;
  engine::Ref<PlayIngameCutsceneState> cutscene_;
};

}  // namespace game
