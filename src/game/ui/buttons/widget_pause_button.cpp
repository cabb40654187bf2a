/*
 * Brings the pause button into view by a routine started on each enable, and forwards clicks to
 * the level manager. The routine waits in turn for the level registry, for AllowPause and for a
 * fixed delay, then plays the tween on the same object. Disabling stops it wherever it stands.
 */
#include "game/ui/buttons/widget_pause_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

void WidgetPauseButton::Describe(engine::Type<WidgetPauseButton>& type) {
  type.Field("acceptInputDealyAfterEnteringIngame",
             &WidgetPauseButton::acceptInputDealyAfterEnteringIngame,
             "game seconds before it shows")
      .Operation("CallPauseLevelOnLevelManager", &WidgetPauseButton::CallPauseLevelOnLevelManager)
      .Operation("OnClick", &WidgetPauseButton::CallPauseLevelOnLevelManager)
      .Operation("OnPress", &WidgetPauseButton::OnPress);
}
REGISTER_COMPONENT(WidgetPauseButton, QLButton);

void WidgetPauseButton::OnEnable() { StartRoutine(ShowWhenPauseIsAllowed()); }

// A wait left running could overlap with the one that the next enable starts.
void WidgetPauseButton::OnDisable() { StopAllRoutines(); }

engine::Routine WidgetPauseButton::ShowWhenPauseIsAllowed() {
  do {
    // The loop waits before it tests, so at least one frame passes even when the level registry
    // already exists.
    co_await engine::NextFrame();
  } while (!LevelSystems::instance);
  co_await engine::Until([] {
    LevelManager* level = LevelSystems::LevelManager();
    return level && level->AllowPause();
  });
  co_await engine::Seconds(acceptInputDealyAfterEnteringIngame);
  if (auto* controller = object().GetComponent<UITweenController>()) controller->PlayForward();
}

void WidgetPauseButton::CallPauseLevelOnLevelManager() {
  engine::log::Info("Call pause on LevelManager");
  if (LevelManager* level = LevelSystems::instance ? LevelSystems::LevelManager() : nullptr)
    level->PauseLevel();
}

}  // namespace game
