/*
 * Restarts the fill animation each time the bar is enabled, timed by the level loader when there
 * is one. The tween is looked up once at creation, and enabling does nothing further without it.
 */
#include "game/frontend/loading/loading_progress_bar_script.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_progress_bar.h"
#include "game/core/systems/game_systems.h"
#include "game/level/loading/level_loader.h"
#include "game/ui/widgets/ui_slider_tween.h"

namespace game {

void LoadingProgressBarScript::Describe(engine::Type<LoadingProgressBarScript>&) {}
REGISTER_COMPONENT(LoadingProgressBarScript, engine::Component);

void LoadingProgressBarScript::OnCreate() {
  if (engine::UIProgressBar* bar = object().GetComponent<engine::UIProgressBar>())
    _theProgressBar = *bar;
  if (UISliderTween* tween = object().GetComponent<UISliderTween>()) tween_ = *tween;
}

void LoadingProgressBarScript::OnEnable() {
  engine::log::Info("Loading Progressbar Enabled)");
  _updateInProgress = false;
  UISliderTween* tween = tween_.TryGet();
  if (!tween) return;
  // The systems' instance is tested before the loader is asked for, so the bar also runs on a
  // screen without game systems.
  game::LevelLoader* loader = GameSystems::instance ? GameSystems::LevelLoader() : nullptr;
  // A bar without a loader to time it fills in the tween's own time.
  if (loader && loader->minimumLoadingTime > 0) tween->tweenTime = loader->minimumLoadingTime;
  // The duration is set before this restart so that the run uses it from its start.
  tween->TweenFromBeginning();
}

}  // namespace game
