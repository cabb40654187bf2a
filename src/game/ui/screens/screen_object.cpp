/*
 * Takes a screen from enabling to readiness and switches the camera rig behind it.
 * PrepareForDisplay turns the panels on and, if a world camera is needed, starts a change and a
 * routine that polls until the current rig is ready. Changes, overrides and returns follow one
 * path: cover the view with the fade if asked, wait for EnableRig, then swap the rigs. The
 * callbacks that swap cameras compare the reset count they captured with cameraResets_ and drop
 * out if a reset came between.
 */
#include "game/ui/screens/screen_object.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"
#include "game/ui/gui_system.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "game/world/camera/camera_rig.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {

// The readiness wait lets a new camera settle for a few frames; counted on real time so that a
// paused game still finishes its screen change.
constexpr int kSettleFrames = 5;
constexpr float kCameraFadeSeconds = 1.0f;
constexpr float kHideSeconds = 0.5f;

CameraRig* RigOf(const Ref<SceneObject>& object) {
  SceneObject* target = object.TryGet();
  return target ? target->GetComponent<CameraRig>() : nullptr;
}

void SetRigCameraActive(const Ref<SceneObject>& object, bool active) {
  if (CameraRig* rig = RigOf(object)) rig->SetCameraActive(active);
}

void RefreshAttachment() {
  if (GUISystem* gui = GUISystem::instance.TryGet()) gui->ForceUpdateAttachment();
}

}  // namespace

void ScreenObject::Describe(engine::Type<ScreenObject>& type) {
  type.Field("debug", &ScreenObject::debug)
      .Field("guiObjectsVisible", &ScreenObject::guiObjectsVisible, "enable the panels when shown")
      .Field("screenType", &ScreenObject::screenType)
      .Field("displayOnEnable", &ScreenObject::displayOnEnable, "prepare whenever enabled")
      .Field("requiresWorldCamera", &ScreenObject::requiresWorldCamera,
             "ready only once a world camera rig is")
      .Field("worldCamera", &ScreenObject::worldCamera, "the screen's own camera rig")
      .Field("GUIPanelGameObjects", &ScreenObject::GUIPanelGameObjects, "the screen's panels")
      .Field("cameraChangeTransition", &ScreenObject::cameraChangeTransition,
             "fade over camera changes, optional")
      .Operation("HideTransition",
                 static_cast<void (ScreenObject::*)()>(&ScreenObject::HideTransition));
}
REGISTER_COMPONENT(ScreenObject, engine::Component);

// Overrides whatever displayOnEnable held, and leaves the panels opaque but inactive, so that
// EnablePanels later finds them off and refreshes them.
void ScreenObject::Initialize() {
  displayOnEnable = true;
  for (const Ref<SceneObject>& ref : GUIPanelGameObjects) {
    SceneObject* panelObject = ref.TryGet();
    if (!panelObject) continue;
    if (auto* panel = panelObject->GetComponent<engine::UIPanel>()) panel->SetAlpha(1);
    panelObject->SetActive(false);
  }
}

void ScreenObject::OnEnable() {
  if (displayOnEnable) PrepareForDisplay();
}

void ScreenObject::OnDisable() {
  readyToDisplay = false;
  for (const Ref<SceneObject>& ref : GUIPanelGameObjects)
    if (SceneObject* panelObject = ref.TryGet()) panelObject->SetActive(false);
  // A screen's own rig goes off with it, so that the next visit readies it again.
  if (worldCamera && currentWorldCamera == worldCamera && !worldCameraOverrideEnabled) {
    SetRigCameraActive(currentWorldCamera, false);
    // Left set, this would equal worldCamera at the next PrepareForDisplay, which would then skip
    // the camera change.
    currentWorldCamera = nullptr;
    currentWorldCameraComponent = nullptr;
    cameraChangeInProgress = false;
  }
}

void ScreenObject::EnablePanels() {
  for (const Ref<SceneObject>& ref : GUIPanelGameObjects) {
    SceneObject* panelObject = ref.TryGet();
    if (!panelObject || panelObject->active()) continue;
    panelObject->SetActive(true);
    if (auto* panel = panelObject->GetComponent<engine::UIPanel>()) panel->Refresh();
  }
}

void ScreenObject::PrepareForDisplay() {
  if (guiObjectsVisible) EnablePanels();
  if (requiresWorldCamera) {
    // The change may finish after this call or be refused; the wait below does not use its result,
    // since it polls currentWorldCamera.
    if (worldCamera && currentWorldCamera != worldCamera) ChangeWorldCamera(&*worldCamera, false);
    StartWaitForWorldCamera();
  } else {
    readyToDisplay = true;
  }
}

void ScreenObject::StartWaitForWorldCamera() { StartRoutine(WaitForWorldCamera()); }

engine::Routine ScreenObject::WaitForWorldCamera() {
  // Two waits in turn: first for a camera to become current, then for its rig to be ready. The rig
  // is looked up at each check, so a camera swapped in meanwhile is the one waited for.
  co_await engine::Until([this] { return static_cast<bool>(currentWorldCamera); });
  co_await engine::Until([this] {
    CameraRig* rig = RigOf(currentWorldCamera);
    return rig && rig->isReady;
  });
  RefreshAttachment();
  // The frame time is read again for the second wait, so one unusually long frame stretches only
  // one of them. At 0.02 s a frame each lasts 5 * 0.02 = 0.1 s, 0.2 s together.
  co_await engine::RealSeconds(kSettleFrames * engine::Time::unscaledFrameTime());
  co_await engine::RealSeconds(kSettleFrames * engine::Time::unscaledFrameTime());
  readyToDisplay = true;
}

bool ScreenObject::FadeVisible() const {
  FadeWidgetPanelTransition* fade = cameraChangeTransition.TryGet();
  return fade && fade->TransitionIsVisible();
}

void ScreenObject::ChangeWorldCamera(SceneObject* newCamera, bool showTransition) {
  // A request made during another change is dropped, not queued. A null camera can pass this test
  // and is turned away further down.
  if ((newCamera && currentWorldCamera.TryGet() == newCamera) || cameraChangeInProgress) {
    engine::log::Warning(
        "ChangeWorldCamera has been asked to change to the same camera twice: {} or there is "
        "camera change in progress: {}",
        newCamera ? newCamera->name() : "", cameraChangeInProgress ? "True" : "False");
    return;
  }
  nextWorldCamera_ = newCamera;
  cameraChangeInProgress = true;
  // Captured by the callbacks below; ResetCameraState raises the member, so a callback from before
  // a reset no longer matches.
  const unsigned request = cameraResets_;
  if (object().active() && showTransition && cameraChangeTransition) {
    ShowCameraChangeTransition(kCameraFadeSeconds, [this, request] {
      if (request != cameraResets_) return;
      // Checked again once the fade is up, because an override is not held back by the flag and
      // may have made this camera current meanwhile.
      if (nextWorldCamera_ == currentWorldCamera) {
        engine::log::Error("WorldCameraChangedTransitionFinished Error Same camera twice{}",
                           nextWorldCamera_ ? nextWorldCamera_->name() : "");
        AbandonCameraChange();
        return;
      }
      CameraRig* rig = RigOf(nextWorldCamera_);
      if (!rig) {
        engine::log::Error("No Camera Rig");
        AbandonCameraChange();
        return;
      }
      rig->EnableRig([this, request] {
        if (request != cameraResets_) return;
        cameraChangeInProgress = false;
        SetNewWorldCameraActive();
        // The cover is lifted only for a screen already marked ready; one still preparing stays
        // covered.
        if (readyToDisplay && FadeVisible()) HideTransition();
      });
    });
    return;
  }
  // Lowered before the checks, so that a missing camera or rig here does not leave later changes
  // refused.
  cameraChangeInProgress = false;
  if (!nextWorldCamera_) {
    engine::log::Error("No _nextWorldCamera");
    return;
  }
  CameraRig* rig = RigOf(nextWorldCamera_);
  if (!rig) {
    engine::log::Error("No Camera Rig");
    return;
  }
  rig->EnableRig([this, request] {
    if (request == cameraResets_) SetNewWorldCameraActive();
  });
}

void ScreenObject::SetNewWorldCameraActive() {
  // An ordinary change ends an override: with the flag down, DisableWorldCameraOverride does
  // nothing until another override begins.
  if (worldCameraOverrideEnabled) {
    overridenWorldCamera_ = nextWorldCamera_;
    worldCameraOverrideEnabled = false;
  }
  // Off before on: if the old and new rig are the same, it ends up active.
  if (currentWorldCamera) SetRigCameraActive(currentWorldCamera, false);
  CameraRig* next = RigOf(nextWorldCamera_);
  if (next) next->SetCameraActive(true);
  currentWorldCameraComponent = next ? next->camera : nullptr;
  previousWorldCamera_ = currentWorldCamera;
  currentWorldCamera = nextWorldCamera_;
}

void ScreenObject::ShowCameraChangeTransition(float transitionTime,
                                              std::function<void()> onFinished) {
  FadeWidgetPanelTransition* fade = cameraChangeTransition.TryGet();
  // Only the first request plays the fade. With the fade already up, or none assigned, onFinished
  // runs at once, inside this call, so callers must have their state set beforehand.
  if (!showingTransition && fade) {
    showingTransition = true;
    fade->FadeIn(transitionTime, FadeWidgetPanelTransition::kFadeColor, std::move(onFinished));
    return;
  }
  if (onFinished) onFinished();
}

void ScreenObject::HideTransition() {
  RefreshAttachment();
  HideTransition(kHideSeconds, nullptr);
}

// Three outcomes: no fade assigned finishes at once, a running fade puts the hiding off to a
// routine, and an idle one fades out now.
void ScreenObject::HideTransition(float transitionTime, std::function<void()> onFinished) {
  RefreshAttachment();
  FadeWidgetPanelTransition* fade = cameraChangeTransition.TryGet();
  if (!fade) {
    showingTransition = false;
    if (onFinished) onFinished();
    return;
  }
  if (fade->InProgress()) {
    // Carried out when the running fade ends, so that a caller waiting on it is not left waiting.
    if (object().active()) {
      StartRoutine(HideWhenFadeEnds(transitionTime, std::move(onFinished)));
    } else {
      // An inactive object starts no routine here: nothing is hidden and onFinished is not called.
      engine::log::Warning("ScreenObject: HideTransition will skip as Already In Progress");
    }
    return;
  }
  // showingTransition stays set until the fade-out ends, so a ShowCameraChangeTransition in
  // between runs its callback straight away.
  fade->FadeOut(transitionTime, [this, onFinished] {
    showingTransition = false;
    if (onFinished) onFinished();
  });
}

engine::Routine ScreenObject::HideWhenFadeEnds(float transitionTime,
                                               std::function<void()> onFinished) {
  // A fade that has gone away ends the wait too; otherwise the routine would go on polling.
  co_await engine::Until([this] {
    FadeWidgetPanelTransition* fade = cameraChangeTransition.TryGet();
    return !fade || !fade->InProgress();
  });
  // A fade that went out meanwhile, or a reset, has done the hiding: fading out again would
  // bring the cover back for a moment.
  if (!FadeVisible()) {
    showingTransition = false;
    if (onFinished) onFinished();
    co_return;
  }
  HideTransition(transitionTime, std::move(onFinished));
}

// Only forgets the cameras: no rig is switched off here.
void ScreenObject::ResetCameraState() {
  if (FadeWidgetPanelTransition* fade = cameraChangeTransition.TryGet()) fade->FadeOut(0, nullptr);
  showingTransition = false;
  cameraChangeInProgress = false;
  worldCameraOverrideEnabled = false;
  nextWorldCamera_ = nullptr;
  overrideCamera_ = nullptr;
  overridenWorldCamera_ = nullptr;
  currentWorldCamera = nullptr;
  currentWorldCameraComponent = nullptr;
  // Outdates the pending callbacks: one that captured 3 finds 4 here and returns without touching
  // the cleared state.
  ++cameraResets_;
}

// Unlike ChangeWorldCamera, this does not refuse while a change is running; the latest override
// wins, as EnableOverrideRig compares the camera each callback was asked for. The flag passed on
// tells OverrideRigReady whether to see to the fade afterwards.
void ScreenObject::EnableWorldCameraOverride(SceneObject* overrideCamera, bool showTransition) {
  overrideCamera_ = overrideCamera;
  cameraChangeInProgress = true;
  if (!showTransition) {
    EnableOverrideRig(false);
    return;
  }
  if (!object().active()) {
    EnableOverrideRig(true);
    return;
  }
  if (cameraChangeTransition && !showingTransition) {
    const unsigned request = cameraResets_;
    ShowCameraChangeTransition(kCameraFadeSeconds, [this, request] {
      if (request == cameraResets_) EnableOverrideRig(true);
    });
    return;
  }
  EnableOverrideRig(false);
}

void ScreenObject::EnableOverrideRig(bool withTransition) {
  if (CameraRig* rig = RigOf(overrideCamera_)) {
    Ref<SceneObject> requested = overrideCamera_;
    const unsigned request = cameraResets_;
    rig->EnableRig([this, withTransition, requested, request] {
      // A reset, or a later request, has taken this one's place while the rig got ready.
      if (overrideCamera_ != requested || request != cameraResets_) return;
      OverrideRigReady(withTransition);
    });
  } else {
    engine::log::Warning("ScreenObject Camera: {} has no Rig",
                         overrideCamera_ ? overrideCamera_->name() : object().name());
    // Cleared after the log line that names it; emptying it also makes a callback still pending
    // for an earlier override fail its comparison.
    overrideCamera_ = nullptr;
    if (withTransition)
      AbandonCameraChange();
    else
      cameraChangeInProgress = false;
  }
  RefreshAttachment();
}

void ScreenObject::AbandonCameraChange() {
  // The camera stays as it was; the flag and the fade would otherwise refuse every later change
  // and leave the screen covered.
  cameraChangeInProgress = false;
  if (FadeVisible()) HideTransition();
}

void ScreenObject::OverrideRigReady(bool withTransition) {
  // Only the first override records the camera to return to. From camera A to override B and then
  // override C, overridenWorldCamera_ stays A while B is switched off, so one disable leads back
  // to A.
  if (worldCameraOverrideEnabled) {
    SetRigCameraActive(currentWorldCamera, false);
  } else {
    overridenWorldCamera_ = currentWorldCamera;
    SetRigCameraActive(currentWorldCamera, false);
  }
  CameraRig* rig = RigOf(overrideCamera_);
  rig->SetCameraActive(true);
  currentWorldCamera = overrideCamera_;
  currentWorldCameraComponent = rig->camera;
  cameraChangeInProgress = false;
  worldCameraOverrideEnabled = true;
  if (!withTransition) {
    readyToDisplay = true;
    return;
  }
  // A screen not yet ready is only marked ready and keeps its cover; one already ready lifts the
  // fade itself.
  if (!readyToDisplay)
    readyToDisplay = true;
  else if (FadeVisible())
    HideTransition();
}

void ScreenObject::DisableWorldCameraOverride(bool showTransition) {
  // Refused, not postponed: while a change is running the override stays on and the caller has to
  // ask again.
  if (cameraChangeInProgress) {
    engine::log::Error("ScreenObject DisableWorldCameraOverride ERROR");
    return;
  }
  if (!worldCameraOverrideEnabled) return;
  if (!overridenWorldCamera_) {
    // An opening cut-scene had nothing before it: hand over to the player's camera.
    PlayerManager* players = GameSystems::PlayerManager();
    PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
    overridenWorldCamera_ = player ? player->playerCamera : nullptr;
  }
  // Tested before the flag goes up, so a failed return keeps the override and leaves later calls
  // possible.
  if (!RigOf(overridenWorldCamera_)) {
    engine::log::Error("ScreenObject DisableWorldCameraOverride: no camera to return to");
    return;
  }
  cameraChangeInProgress = true;
  const unsigned request = cameraResets_;
  if (showTransition && cameraChangeTransition)
    ShowCameraChangeTransition(kCameraFadeSeconds, [this, request] {
      if (request == cameraResets_) ReturnFromOverride();
    });
  else
    ReturnFromOverride();
}

void ScreenObject::ReturnFromOverride() {
  // Copied so that the callback works with the cameras of this request, even if the members change
  // before the rig is ready.
  const Ref<SceneObject> returning = overridenWorldCamera_;
  const Ref<SceneObject> leaving = currentWorldCamera;
  nextWorldCamera_ = returning;
  CameraRig* rig = RigOf(returning);
  if (!rig) {
    cameraChangeInProgress = false;
    return;
  }
  const unsigned request = cameraResets_;
  rig->EnableRig([this, returning, leaving, request] {
    if (request != cameraResets_) return;
    worldCameraOverrideEnabled = false;
    // A change to the same rig asked for alongside (a cut-scene's last state that also enables
    // the player's camera) may have made it current already: only other rigs are switched off.
    for (const Ref<SceneObject>& other : {leaving, currentWorldCamera})
      if (other && other != returning) SetRigCameraActive(other, false);
    SetRigCameraActive(returning, true);
    if (currentWorldCamera != returning) previousWorldCamera_ = currentWorldCamera;
    currentWorldCamera = returning;
    CameraRig* returned = RigOf(returning);
    currentWorldCameraComponent = returned ? returned->camera : nullptr;
    overridenWorldCamera_ = nullptr;
    cameraChangeInProgress = false;
    if (FadeVisible()) HideTransition();
  });
}

}  // namespace game
