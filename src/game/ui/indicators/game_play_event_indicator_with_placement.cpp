/*
 * Connects an indicator to the IndicatorPlacement on the same object, which does the positioning
 * and decides what is visible. OnCreate looks up the placement and its tweens, LateUpdate binds it
 * to the sender once there is one, and the placement's display state then tells when to play the
 * first pop. The binding is dropped when the object itself is switched off, so the next use binds
 * to its new sender.
 */
#include "game/ui/indicators/game_play_event_indicator_with_placement.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/screen_manager.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

namespace {

// Besides looking the controller up, this sets its forceReset. A missing widget or controller
// gives null, which callers take as no tween to play.
UITweenController* ControllerOf(engine::Widget* widget) {
  if (!widget) return nullptr;
  auto* controller = widget->object().GetComponent<UITweenController>();
  if (controller) controller->forceReset = true;
  return controller;
}

}  // namespace

void GamePlayEventIndicatorWithPlacement::Describe(
    engine::Type<GamePlayEventIndicatorWithPlacement>& type) {
  type.Operation("Initialize", &GamePlayEventIndicatorWithPlacement::Initialize);
}
REGISTER_COMPONENT(GamePlayEventIndicatorWithPlacement, GamePlayEventIndicator);

void GamePlayEventIndicatorWithPlacement::OnCreate() {
  placement_ = object().GetComponent<IndicatorPlacement>();
  if (IndicatorPlacement* placement = placement_.TryGet()) {
    onScreenTweenController_ = ControllerOf(placement->m_onScreenSpriteWidget.TryGet());
    offScreenTweenController_ = ControllerOf(placement->offScreenSpriteWidget.TryGet());
  }
}

void GamePlayEventIndicatorWithPlacement::OnEnable() {
  if (IndicatorPlacement* placement = placement_.TryGet())
    placement->OnIndicatorBecameVisible.Add(
        this, &GamePlayEventIndicatorWithPlacement::OnIndicatorBecameVisible);
}

void GamePlayEventIndicatorWithPlacement::OnDisable() {
  if (IndicatorPlacement* placement = placement_.TryGet())
    placement->OnIndicatorBecameVisible.Remove(
        this, &GamePlayEventIndicatorWithPlacement::OnIndicatorBecameVisible);
  // A pooled indicator binds again when it is used again; one hidden with the whole HUD (a
  // pause) keeps its binding, or it would come back pointing elsewhere.
  if (!object().activeSelf()) initialized_ = false;
}

void GamePlayEventIndicatorWithPlacement::Initialize() {
  IndicatorPlacement* placement = placement_.TryGet();
  if (!placement) return;
  ScreenManager* screens = ScreenManager::instance.TryGet();
  // Without a screen manager a 1920 by 1080 GUI is assumed.
  glm::vec2 gui = screens ? screens->VisibleUIRectResolution() : glm::vec2(1920, 1080);
  // The player's camera, as for the level objects' markers: a shot's camera goes off again.
  placement->Initalize(HudProjection::PlayerCamera(), gui, eventSender.TryGet());
  // The manager sets the sender only after instantiating the element. Until then initialized_
  // stays false and LateUpdate tries again.
  if (!eventSender) return;
  placement->SetPointAtGameObject(eventSender.TryGet());
  placement->SetVisibilityFlagToTrue();
  initialized_ = true;
}

void GamePlayEventIndicatorWithPlacement::LateUpdate() {
  if (!initialized_) Initialize();
  if (!hasBeenVisibleAFirstTime) CheckAndPLayFirstTimeVisibleSound();
}

void GamePlayEventIndicatorWithPlacement::CheckAndPLayFirstTimeVisibleSound() {
  IndicatorPlacement* placement = placement_.TryGet();
  if (!placement) return;
  UITweenController* controller = nullptr;
  if (placement->displayState == IndicatorPlacement::State::OffScreenVisible)
    controller = offScreenTweenController_.TryGet();
  else if (placement->displayState == IndicatorPlacement::State::OnScreenVisible)
    controller = onScreenTweenController_.TryGet();
  else
    return;
  if (controller) controller->PlayForward();
  PlayAudioItem();
  // Set even when there is no tween. While the placement is hidden or culled the method returns
  // earlier, so the check repeats each frame until something shows.
  hasBeenVisibleAFirstTime = true;
}

// The placement raises this on a change from not visible to visible; crossing between the
// on-screen and the off-screen sprite does not count.
void GamePlayEventIndicatorWithPlacement::OnIndicatorBecameVisible() { PlayAudioItem(); }

}  // namespace game
