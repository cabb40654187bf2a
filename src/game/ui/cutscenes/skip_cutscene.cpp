#include "game/ui/cutscenes/skip_cutscene.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/systems/game_systems.h"
#include "game/level/cutscenes/play_ingame_cutscene_state.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/cutscenes/skip_cutscene_widget.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void SkipCutscene::Describe(engine::Type<SkipCutscene>& type) {
  type.Field("skipCutSceneWidget", &SkipCutscene::skipCutSceneWidget, "the gauge template")
      .Field("pressTime", &SkipCutscene::pressTime, "game seconds to hold")
      .Operation("Skip", &SkipCutscene::Skip)
      .Operation("OnPress", &SkipCutscene::OnPress);
}
REGISTER_COMPONENT(SkipCutscene, GUIElementSpawnerBaseClass);

void SkipCutscene::OnEnable() {
  alreadySkipped_ = false;
  engine::UiEventSystem::Get().SetFallThrough(&object());
  cutscene_ = object().GetComponent<PlayIngameCutsceneState>();
}

void SkipCutscene::OnPress(bool pressed) { screenIsPressed_ = pressed; }

bool SkipCutscene::SkippingButtonsPressed() {
  if (GameSystems::isReady)
    if (ControlManager* controls = GameSystems::ControlManager())
      submitIsPressed_ = controls->IsSubmitPressed();
  return screenIsPressed_ || submitIsPressed_;
}

bool SkipCutscene::CutsceneRunning() const {
  const PlayIngameCutsceneState* cutscene = cutscene_.TryGet();
  return cutscene && !cutscene->HasFinished();
}

void SkipCutscene::Update() {
  if (CutsceneRunning()) {
    // Once skipped, a press still held starts no new hold while the cut-scene winds down.
    if (!skippingInProgess && !alreadySkipped_ && SkippingButtonsPressed()) StartRoutine(Hold());
    if (SkippingButtonsPressed() && !alreadySkipped_) return;
  }
  skippingInProgess = false;
}

engine::Routine SkipCutscene::Hold() {
  skippingInProgess = true;
  currentTime = pressTime;
  if (engine::SceneObject* prefab = skipCutSceneWidget.TryGet()) {
    if (engine::SceneObject* gauge =
            InstantiateGUIElement(*prefab, prefab->position(), prefab->rotation(), false))
      if (auto* widget = gauge->GetComponent<SkipCutsceneWidget>())
        widget->skipCutSceneComponent = this;
  }
  while (SkippingButtonsPressed() && skippingInProgess) {
    currentTime -= engine::Time::frameTime();
    if (currentTime <= 0 && !alreadySkipped_) StartRoutine(SkipWhenCameraIsStill());
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

engine::Routine SkipCutscene::SkipWhenCameraIsStill() {
  waitingForDependecies_ = true;
  alreadySkipped_ = true;
  co_await engine::Until([] {
    ScreenManager* screens = ScreenManager::instance.TryGet();
    InGameScreenObject* hud = screens ? screens->GetIngameScreenObject() : nullptr;
    return !hud || !hud->cameraChangeInProgress;
  });
  waitingForDependecies_ = false;
  Skip();
}

void SkipCutscene::Skip() {
  if (PlayIngameCutsceneState* cutscene = cutscene_.TryGet()) {
    cutscene->Skip();
    skippingInProgess = false;
    alreadySkipped_ = true;
  } else {
    engine::log::Warning("Skip cutscene can't skip as no cutscene state is hooked up");
  }
  engine::UiEventSystem& events = engine::UiEventSystem::Get();
  if (events.fallThrough() == &object()) events.SetFallThrough(nullptr);
}

}  // namespace game
