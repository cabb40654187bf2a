/*
 * Shows, hides and empties the panels of the in-game HUD and picks the camera that goes with it.
 * The setters pass a request on to a panel and record the outcome in a flag; PrepareForDisplay
 * applies those flags again at each showing. Reset empties the HUD through Clear and then brings
 * the flags back to their starting values. Panels and parents are optional throughout: a missing
 * one is skipped.
 */
#include "game/ui/in_game_screen_object.h"

#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/inputdevice_hud_positioning.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/ui/banner/mission_objective_widget.h"
#include "game/ui/gui/gui_element_base_class.h"
#include "game/ui/indicators/game_play_event_indicator_manager.h"
#include "game/ui/indicators/level_object_indicator_manager.h"
#include "game/ui/popups/display_achivement_pop_up.h"
#include "game/ui/screens/screen_object_gui_panel.h"
#include "game/ui/tweens/ui_tween_controller.h"
#include "game/world/camera/camera_rig.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {
constexpr const char* kScreenSpaceChild = "XYScreenSpace";
}  // namespace

void InGameScreenObject::Describe(engine::Type<InGameScreenObject>& type) {
  type.Field("ingameTextVisible", &InGameScreenObject::ingameTextVisible)
      .Field("vignetteIsVisible", &InGameScreenObject::vignetteIsVisible)
      .Field("controllAreVisible", &InGameScreenObject::controllAreVisible)
      .Field("guiTextPanel", &InGameScreenObject::guiTextPanel)
      .Field("vignettePanel", &InGameScreenObject::vignettePanel)
      .Field("dynamicWidgetPanel", &InGameScreenObject::dynamicWidgetPanel,
             "its child XYScreenSpace holds indicators and reticules")
      .Field("staticWidgetPanel", &InGameScreenObject::staticWidgetPanel)
      .Field("controlsPanel", &InGameScreenObject::controlsPanel)
      .Field("dynamicTextParent", &InGameScreenObject::dynamicTextParent)
      .Field("screenVFXWidgetParent", &InGameScreenObject::screenVFXWidgetParent)
      .Field("cutSceneTextParent", &InGameScreenObject::cutSceneTextParent)
      .Field("cutSceneCameraVFXParent", &InGameScreenObject::cutSceneCameraVFXParent)
      .Field("playerTargetReticule", &InGameScreenObject::playerTargetReticule)
      .Field("missionObjectiveWidget", &InGameScreenObject::missionObjectiveWidget,
             "the objective banner; found below when empty")
      .Operation("ToggleVisibilityOfGUI", &InGameScreenObject::ToggleVisibilityOfGUI)
      .Operation("Reset", &InGameScreenObject::Reset)
      .Operation("Clear", &InGameScreenObject::Clear);
}
REGISTER_COMPONENT(InGameScreenObject, ScreenObject);

// The child is looked up again on each call until it is found, then kept. Null when there is no
// dynamic panel or it has no such child.
SceneObject* InGameScreenObject::dynamicWidgetParent() {
  // Found on first use: the game manager may reset the HUD before it was ever shown.
  if (!dynamicWidgetParent_ && dynamicWidgetPanel)
    dynamicWidgetParent_ = dynamicWidgetPanel->FindChild(kScreenSpaceChild);
  return dynamicWidgetParent_.TryGet();
}

void InGameScreenObject::Initialize() {
  // The panels stay as authored: the HUD sets their visibility itself when shown.
  if (auto* positioning = object().GetComponent<InputdeviceHudPositioning>())
    positioning->Initialize();
}

// Applies the remembered flags without tweens, so the HUD appears at once in the state it was last
// given, including a change made while it was not shown.
void InGameScreenObject::PrepareForDisplay() {
  if (SceneObject* vignette = vignettePanel.TryGet(); vignette && !vignette->activeSelf())
    vignette->SetActive(true);
  EnablePanels();
  SetGUIObjectsVisibility(guiObjectsVisible, false);
  SetIngameTextVisibility(ingameTextVisible, false);
  SetVignetteVisibility(vignetteIsVisible, false);
  SetControllsVisibility(controllAreVisible, false);
  StartWaitForWorldCamera();
}

// The camera rig is switched off first, while currentWorldCamera still names it, and the HUD is
// emptied before its panels are set. It ends with widgets, text and controls requested visible and
// the vignette hidden, all without tweens.
void InGameScreenObject::Reset() {
  if (currentWorldCamera)
    if (CameraRig* rig = currentWorldCamera->GetComponent<CameraRig>()) rig->SetCameraActive(false);
  // The result table leaves the camera fade up; the next level must not start covered.
  ResetCameraState();
  Clear();
  SetGUIObjectsVisibility(true, false);
  SetIngameTextVisibility(true, false);
  SetVignetteVisibility(false, false);
  SetControllsVisibility(true, false);
}

void InGameScreenObject::Clear() {
  // Looked up on use: a reset can come before the HUD was ever shown.
  if (auto* events = object().GetComponent<GamePlayEventIndicatorManager>())
    events->DesotryAllIndicators();
  if (auto* levelObjects = object().GetComponent<LevelObjectIndicatorManager>())
    levelObjects->DesotryAllIndicators();
  // Elements under these four parents are handed back through ReturnGUIElement, not destroyed
  // here; the parents themselves stay.
  for (const Ref<SceneObject>* parent : {&screenVFXWidgetParent, &dynamicTextParent,
                                         &cutSceneTextParent, &cutSceneCameraVFXParent}) {
    SceneObject* target = parent->TryGet();
    if (!target) continue;
    // A copy: returning an element re-parents it.
    std::vector<SceneObject*> children(target->children().begin(), target->children().end());
    for (SceneObject* child : children) ReturnGUIElement(*child, 0);
  }
  if (auto* popUps = object().GetComponent<DisplayAchivementPopUp>()) popUps->Reset();
  // The search includes inactive children, as the banner may be switched off at this moment. The
  // result is kept in the field for later calls.
  if (!missionObjectiveWidget)
    missionObjectiveWidget = object().GetComponentInChildren<MissionObjectiveWidget>(true);
  if (MissionObjectiveWidget* banner = missionObjectiveWidget.TryGet()) banner->Reset();
}

UITweenController* InGameScreenObject::ControllerOf(const Ref<SceneObject>& panel) const {
  SceneObject* target = panel.TryGet();
  return target ? target->GetComponent<UITweenController>() : nullptr;
}

// Works through the ScreenObjectGUIPanel on the panel's object; a panel without that component is
// left as it is.
void InGameScreenObject::SetPanelVisibility(const Ref<SceneObject>& panel, bool display,
                                            bool tween) {
  SceneObject* target = panel.TryGet();
  if (!target) return;
  if (auto* gui = target->GetComponent<ScreenObjectGUIPanel>()) gui->SetVisibility(display, tween);
}

// False as well when the panel is missing or has no ScreenObjectGUIPanel.
bool InGameScreenObject::PanelVisible(const Ref<SceneObject>& panel) const {
  SceneObject* target = panel.TryGet();
  auto* gui = target ? target->GetComponent<ScreenObjectGUIPanel>() : nullptr;
  return gui && gui->isVisible;
}

// One flag covers both widget panels. It stores the request itself, unlike the text and controls
// flags, which are read back from their panel.
void InGameScreenObject::SetGUIObjectsVisibility(bool display, bool tween) {
  SetPanelVisibility(dynamicWidgetPanel, display, tween);
  SetPanelVisibility(staticWidgetPanel, display, tween);
  guiObjectsVisible = display;
}

void InGameScreenObject::SetIngameTextVisibility(bool display, bool tween) {
  SetPanelVisibility(guiTextPanel, display, tween);
  // With a panel assigned, the flag takes what the panel reports after the call: asking for true
  // on a panel without a ScreenObjectGUIPanel leaves it false. With none assigned, the request is
  // stored, so a later showing still knows it.
  ingameTextVisible = guiTextPanel ? PanelVisible(guiTextPanel) : display;
}

void InGameScreenObject::SetControllsVisibility(bool display, bool tween) {
  SetPanelVisibility(controlsPanel, display, tween);
  controllAreVisible = controlsPanel ? PanelVisible(controlsPanel) : display;
}

// The vignette is driven by its tween controller directly, not by a ScreenObjectGUIPanel. The flag
// is written even when there is no controller.
void InGameScreenObject::SetVignetteVisibility(bool display, bool tween) {
  if (UITweenController* controller = ControllerOf(vignettePanel)) {
    // The untweened path does not compare with the flag. PrepareForDisplay passes the flag as the
    // request, so such a check would match each time and the panel would never be brought to its
    // state.
    if (!tween) {
      if (display)
        controller->FastForward();
      else
        controller->FastReverse();
    } else if (display == vignetteIsVisible) {
      engine::log::Warning("InGameScreenObject is toggling Skipped");
    } else if (display) {
      // Rewound first, so that the forward play starts from the beginning wherever an earlier play
      // left the tweens.
      controller->WidgetResetTweenersToBeginning();
      controller->PlayForward();
    } else {
      controller->PlayReverse();
    }
  }
  vignetteIsVisible = display;
}

// Switches the two parent objects on or off as a whole, with no tween; elements under them stay
// there and return with the parent.
void InGameScreenObject::SetGUICutsceneTextVisibility(bool display) {
  if (SceneObject* parent = cutSceneTextParent.TryGet()) parent->SetActive(display);
  if (SceneObject* parent = cutSceneCameraVFXParent.TryGet()) parent->SetActive(display);
  cutsceneTextIsVisible = display;
}

// Does nothing until there is a player manager, a current player and a camera on that player, so
// it may be called before the player exists.
void InGameScreenObject::EnablePlayerCamera(bool showTransition) {
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  if (player && player->playerCamera) ChangeWorldCamera(&*player->playerCamera, showTransition);
}

// Prefers the camera of the current world rig. With no rig object, no CameraRig on it or no camera
// in the rig, it falls back to the main camera.
engine::Camera* InGameScreenObject::GetInGameCamera() const {
  SceneObject* rigObject = currentWorldCamera.TryGet();
  CameraRig* rig = rigObject ? rigObject->GetComponent<CameraRig>() : nullptr;
  if (rig && rig->camera) return rig->camera.TryGet();
  if (debug)
    engine::log::Info(
        "IngameScreenObject : GetInGameCamera: there is no world camera so will return "
        "Camera.main");
  return engine::Camera::main();
}

// Flips each panel from its own state, so a mixed set stays mixed: one shown and one hidden swap
// places. The visibility flags are not written here, so the next PrepareForDisplay applies the
// earlier values.
void InGameScreenObject::ToggleVisibilityOfGUI() {
  for (const Ref<SceneObject>& panel : GUIPanelGameObjects) {
    SceneObject* target = panel.TryGet();
    auto* gui = target ? target->GetComponent<ScreenObjectGUIPanel>() : nullptr;
    if (gui) gui->SetVisibility(!gui->isVisible, false);
  }
}

// Plays the tweens of the controls panel whatever the second argument says. It shares
// controllAreVisible with SetControllsVisibility, so a request that matches the last recorded
// state does nothing, whichever of the two recorded it.
void InGameScreenObject::SetGUIWidgetsVisibility(bool display, bool) {
  if (display == controllAreVisible) return;
  controllAreVisible = display;
  if (UITweenController* controller = ControllerOf(controlsPanel)) {
    if (display)
      controller->PlayForward();
    else
      controller->PlayReverse();
  }
}

}  // namespace game
