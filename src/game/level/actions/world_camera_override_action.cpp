/*
 * Runs in two waits: first for an active in-game screen to give the camera to, then for that
 * screen to report the override. On an inactive object no routine starts and an error is logged.
 */
#include "game/level/actions/world_camera_override_action.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/in_game_screen.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void WorldCameraOverrideAction::Describe(engine::Type<WorldCameraOverrideAction>& type) {
  type.Field("overrideCamera", &WorldCameraOverrideAction::overrideCamera,
             "an object with a camera rig")
      .Field("showTransition", &WorldCameraOverrideAction::showTransition);
}
REGISTER_COMPONENT(WorldCameraOverrideAction, StateAction);

void WorldCameraOverrideAction::Execute() {
  if (object().active())
    StartRoutine(Override());
  else
    engine::log::Error("WorldCameraOverrideAction on : {} Requires gameobjects to be enabled",
                       object().name());
}

engine::Routine WorldCameraOverrideAction::Override() {
  ChangeState(State::InProgress);
  // The call after this wait uses the screen without a null test, so nothing that suspends may
  // come between them.
  co_await engine::Until([] {
    const InGameScreenObject* screen = InGameScreen();
    return screen && screen->object().active();
  });
  InGameScreen()->EnableWorldCameraOverride(overrideCamera.TryGet(), showTransition);
  // Looks the screen up afresh on each check, so a screen that has gone counts as not ready.
  co_await engine::Until([] {
    const InGameScreenObject* screen = InGameScreen();
    return screen && screen->worldCameraOverrideEnabled;
  });
  ChangeState(State::Executed);
  co_await engine::NextFrame();
}

}  // namespace game
