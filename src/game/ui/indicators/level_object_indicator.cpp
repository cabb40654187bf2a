/*
 * Marks one level object through the `IndicatorPlacement` on the same scene object. `Initialize`
 * binds the object and must come before `Update` does anything; `Update` then sets the visibility
 * flag from the display mode and the targeting flag, and hands the indicator back once the object
 * is gone or inactive. The first time the marker is really on display, a tween and a sound are
 * played, guarded by `hasBeenVisibleAFirstTime`.
 */
#include "game/ui/indicators/level_object_indicator.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/widget.h"
#include "game/ui/gui/gui_element_base_class.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/screen_manager.h"
#include "game/ui/tweens/ui_tween_controller.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {

namespace {

UITweenController* ControllerOf(engine::Widget* widget, const char* warning,
                                const engine::SceneObject& indicator) {
  // A missing widget is accepted silently, while a widget without a controller is logged with the
  // indicator's name. Both give null, which `PlayFirstTimeVisible` allows for.
  if (!widget) return nullptr;
  auto* controller = widget->object().GetComponent<UITweenController>();
  if (!controller) {
    engine::log::Warning("{}{}", warning, indicator.name());
    return nullptr;
  }
  controller->forceReset = true;
  return controller;
}

}  // namespace

void LevelObjectIndicator::Describe(engine::Type<LevelObjectIndicator>& type) {
  type.Field("pointAtGameObject", &LevelObjectIndicator::pointAtGameObject)
      .Field("displayMode", &LevelObjectIndicator::displayMode)
      .Field("audioItemName", &LevelObjectIndicator::audioItemName,
             "played when it becomes visible")
      .Operation("DisplayIconWhenTweenFinsished",
                 &LevelObjectIndicator::DisplayIconWhenTweenFinsished);
}
REGISTER_COMPONENT(LevelObjectIndicator, engine::Component);

void LevelObjectIndicator::OnCreate() {
  placement_ = object().GetComponent<IndicatorPlacement>();
  IndicatorPlacement* placement = placement_.TryGet();
  if (!placement) return;
  // On-screen and off-screen sprites have a controller each, so the first appearance can animate
  // the one that is on display.
  onScreenTweenController_ = ControllerOf(placement->m_onScreenSpriteWidget.TryGet(),
                                          "No m_onScreenTweenController on indicator: ", object());
  offScreenTweenController_ =
      ControllerOf(placement->offScreenSpriteWidget.TryGet(),
                   "No m_offScreenTweenController on indicator: ", object());
}

void LevelObjectIndicator::OnEnable() {
  if (IndicatorPlacement* placement = placement_.TryGet())
    placement->OnIndicatorBecameVisible.Add(this, &LevelObjectIndicator::OnIndicatorBecameVisible);
}

void LevelObjectIndicator::OnDisable() {
  if (IndicatorPlacement* placement = placement_.TryGet())
    placement->OnIndicatorBecameVisible.Remove(this,
                                               &LevelObjectIndicator::OnIndicatorBecameVisible);
  // Hidden with the whole HUD (a pause) it keeps its object; back in the pool it forgets it.
  if (!object().activeSelf()) {
    initialized_ = false;
    // Cleared so that the next object marked gets its own first tween and sound.
    hasBeenVisibleAFirstTime = false;
  }
}

void LevelObjectIndicator::OnDestroy() {
  initialized_ = false;
  hasBeenVisibleAFirstTime = false;
}

void LevelObjectIndicator::Initialize(engine::SceneObject* target) {
  if (!target) return;
  engine::SceneObject& pointTarget = *target;
  pointAtGameObject = &pointTarget;
  // May be null for an object without this component; such an object is then shown in `ShowAlways`
  // mode alone.
  levelObject_ = pointTarget.GetComponent<LevelObjectBaseClass>();
  // Looks again when `OnCreate` has not run yet or found no placement.
  if (!placement_) placement_ = object().GetComponent<IndicatorPlacement>();
  IndicatorPlacement* placement = placement_.TryGet();
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (placement) {
    // Without a screen manager the size falls back to 1920 by 1080, so the placement still gets a
    // usable rectangle.
    glm::vec2 gui = screens ? screens->VisibleUIRectResolution() : glm::vec2(1920, 1080);
    // The player's camera, not whichever shot is on: an indicator made during an opening shot
    // would otherwise keep that shot's camera, and stay hidden once it is switched off.
    placement->Initalize(HudProjection::PlayerCamera(), gui, &pointTarget);
    if (ShouldShowBasedOnTargetingProperties())
      placement->SetVisibilityFlagToTrue();
    else
      placement->SetVisibilityFlagToFalse();
  }
  // Set even without a placement, which is why `Update` tests for one separately.
  initialized_ = true;
}

bool LevelObjectIndicator::IsPointAtTargetValid() const {
  const engine::SceneObject* target = pointAtGameObject.TryGet();
  return target && target->active() && target->activeSelf();
}

bool LevelObjectIndicator::ShouldShowBasedOnTargetingProperties() const {
  // Comes before the level object is looked at, so this mode needs no `LevelObjectBaseClass`. The
  // other modes all depend on its `targetingAndDestruction`.
  if (displayMode == DisplayMode::ShowAlways) return true;
  const LevelObjectBaseClass* levelObject = levelObject_.TryGet();
  return levelObject && levelObject->targetingAndDestruction;
}

void LevelObjectIndicator::DisplayIconWhenTweenFinsished() {
  IndicatorPlacement* placement = placement_.TryGet();
  if (engine::Widget* icon = placement ? placement->m_onScreenActualIcon.TryGet() : nullptr)
    icon->SetAlpha(1);
}

void LevelObjectIndicator::OnIndicatorBecameVisible() {
  if (!audioItemName.empty() && engine::Audio::Exists()) engine::Audio::Get().Play(audioItemName);
}

void LevelObjectIndicator::Update() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  IndicatorPlacement* placement = placement_.TryGet();
  // Outside the in-game screen nothing is decided, not even whether the target is gone, so the
  // indicator is not handed back from another screen.
  if (!initialized_ || !screens ||
      screens->currentScreenType != ScreenManager::ScreenTypes::Ingame || !placement ||
      !placement->initialized)
    return;
  if (!IsPointAtTargetValid()) {
    ReturnGUIElement(object(), 0);
    // Stops here, as the indicator has just been given back and must not set flags or play its
    // first appearance.
    return;
  }
  bool show = ShouldShowBasedOnTargetingProperties();
  if (show)
    placement->SetVisibilityFlagToTrue();
  else
    placement->SetVisibilityFlagToFalse();
  // The flag alone does not mean the marker is on display, so this is tried every frame until the
  // placement reports a visible state.
  if (show && !hasBeenVisibleAFirstTime) PlayFirstTimeVisible();
}

void LevelObjectIndicator::PlayFirstTimeVisible() {
  UITweenController* controller = nullptr;
  // Read once, so that the tween chosen matches one state. In any state but the two visible ones
  // the method leaves early and the first appearance stays pending.
  IndicatorPlacement::State state = placement_->displayState;
  if (state == IndicatorPlacement::State::OffScreenVisible)
    controller = offScreenTweenController_.TryGet();
  else if (state == IndicatorPlacement::State::OnScreenVisible)
    controller = onScreenTweenController_.TryGet();
  else
    return;
  // A missing controller skips the tween only; the sound is still requested and the first
  // appearance counts as done.
  if (controller) controller->PlayForward();
  OnIndicatorBecameVisible();
  hasBeenVisibleAFirstTime = true;
}

}  // namespace game
