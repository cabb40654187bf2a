/*
 * Brings up the UI and, when attachToWorldCamera is set, moves its panels to and from the world
 * camera. OnCreate makes the element pool, collects the panels under uiRoot and finds the font
 * loader; OnEnable then starts the font load. PhysicsStep does nothing until isReady is set, and
 * from then on drives attachmentState: waiting or home goes to attached when there is a world
 * camera, and attached goes home when the rig is lost or a level unloads. AssignCurrentWorldCamera
 * and ReturnHome make those moves.
 */
#include "game/ui/gui_system.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/ui/fonts/localized_font_loader.h"
#include "game/ui/gui/gui_panel_attachment_properties.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/camera_rig.h"

namespace game {

void GUISystem::Describe(engine::Type<GUISystem>& type) {
  type.Field("attachToWorldCamera", &GUISystem::attachToWorldCamera,
             "carry the attachment panels with the world camera rig")
      .Field("worldCameraOffsetDistance", &GUISystem::worldCameraOffsetDistance,
             "metres in front of the world camera of the HUD's plane")
      .Field("uiRoot", &GUISystem::uiRoot)
      .Field("uiCamera", &GUISystem::uiCamera, "found among the children when empty")
      .Operation("ForceUpdateAttachment", &GUISystem::ForceUpdateAttachment)
      .Operation("ReturnHome", &GUISystem::ReturnHome);
}
REGISTER_COMPONENT(GUISystem, engine::Component);

game::GUIElementFactory* GUISystem::GUIElementFactory() { return guiElementFactory_.TryGet(); }

void GUISystem::OnCreate() {
  // A second GUI system stays inert.
  if (instance) return;
  instance = this;
  engine::SceneObject& poolObject =
      engine::World::Get().CreateObject("GUIElementFactory", &object());
  guiElementFactory_ = poolObject.AddComponent<game::GUIElementFactory>();
  currentPlatform = QLConfig::Platform;
  if (engine::SceneObject* root = uiRoot.TryGet()) {
    for (GUIPanelAttachmentProperties* panel :
         root->GetComponentsInChildren<GUIPanelAttachmentProperties>(true)) {
      // Records the panel's home while it still has its starting parent, before PhysicsStep can
      // attach it.
      panel->Initialize();
      panelAttachments_.emplace_back(*panel);
    }
  }
  // Otherwise the state stays NotInUse, and PhysicsStep returns before looking at it.
  if (attachToWorldCamera) attachmentState = AttachmentState::WaitingToAttach;
  fontLoader_ = object().GetComponent<LocalizedFontLoader>();
  if (!uiCamera) uiCamera = object().GetComponentInChildren<engine::Camera>(true);
  isReady = false;
}

void GUISystem::OnEnable() {
  // A second system must stop here: OnCreate left it without a loader, so SetFontForLanguage would
  // mark it ready at once.
  if (instance.TryGet() != this) return;
  // The same language the texts and subtitles use, also before the player has chosen one.
  SetFontForLanguage(LocalisationHelper::PreferredLanguage(), nullptr);
}

void GUISystem::SetFontForLanguage(Language language, std::function<void()> onReady) {
  engine::log::Info("GUISystem SetFontForLanguage: {}", engine::EnumName(language));
  LocalizedFontLoader* loader = fontLoader_.TryGet();
  if (!loader) {
    // Without a loader the labels keep the default fonts, which are always there.
    isReady = true;
    if (onReady) onReady();
    return;
  }
  loader->LoadFonts(language);
  if (object().active())
    StartRoutine(WaitForFonts(std::move(onReady)));
  else if (loader->isReady) {
    isReady = true;
    if (onReady) onReady();
  }
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference could dangle by the time the wait ends.
engine::Routine GUISystem::WaitForFonts(std::function<void()> onReady) {
  // The loader is looked up again at each check, and a loader that has gone ends the wait, so
  // onReady still runs.
  co_await engine::Until([this] {
    LocalizedFontLoader* loader = fontLoader_.TryGet();
    return !loader || loader->isReady;
  });
  isReady = true;
  if (onReady) onReady();
}

void GUISystem::PhysicsStep() {
  if (!isReady || !attachToWorldCamera) return;
  CameraRig* rig = attachedRig_.TryGet();
  GameManager* manager = GameSystems::isReady ? GameSystems::GameManager() : nullptr;
  bool unloading = manager && manager->m_unloadingLevel;
  bool lost = !attachedCameraTransform_ || !rig || !rig->IsCameraActive() || unloading;
  // Waiting to attach, nothing has left home yet.
  if (lost && attachmentState == AttachmentState::Attached) {
    ReturnHome();
    return;
  }
  // Keeps panels that are already home from attaching again while the level goes; they wait until
  // the flag clears.
  if (unloading) return;
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::SceneObject* worldCamera = screens ? screens->CurrentWorldCamera() : nullptr;
  // Home counts as waiting, so after a ReturnHome the next step attaches again if a world camera
  // exists and no level is unloading.
  if (attachmentState == AttachmentState::WaitingToAttach ||
      attachmentState == AttachmentState::Home) {
    if (worldCamera)
      AssignCurrentWorldCamera(*worldCamera);
    else
      attachmentState = AttachmentState::WaitingToAttach;
  } else if (attachmentState == AttachmentState::Attached && worldCamera &&
             attachedRig_.TryGet() != worldCamera->GetComponent<CameraRig>()) {
    // The screen manager now names another rig: the panels move straight over, without going home
    // in between.
    AssignCurrentWorldCamera(*worldCamera);
  }
}

void GUISystem::AssignCurrentWorldCamera(engine::SceneObject& cameraObject) {
  engine::log::Info("GuiSystem AssignCurrentWorldCamera: {}", cameraObject.name());
  CameraRig* rig = cameraObject.GetComponent<CameraRig>();
  attachedRig_ = rig;
  attachedCameraTransform_ = rig && rig->camera ? &rig->camera->object() : &cameraObject;
  attachmentState = AttachmentState::Attached;
  // The panels ask the screen manager for the camera themselves, so cameraObject has to be the
  // current world camera, as it is in both callers.
  for (const engine::Ref<GUIPanelAttachmentProperties>& panel : panelAttachments_)
    if (panel) panel->UpdateAttachmentPoint();
}

// Does not wait for isReady. A panel already on this camera keeps its place, as
// UpdateAttachmentPoint returns early for it.
void GUISystem::ForceUpdateAttachment() {
  if (!attachToWorldCamera) return;
  engine::log::Info("ForceUpdateAttachment");
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::SceneObject* worldCamera = screens ? screens->CurrentWorldCamera() : nullptr;
  if (worldCamera)
    AssignCurrentWorldCamera(*worldCamera);
  else
    engine::log::Error("ForceUpdateAttachment");
}

void GUISystem::ReturnHome() {
  attachmentState = AttachmentState::Home;
  if (engine::SceneObject* root = uiRoot.TryGet()) {
    root->SetParent(&object(), false);
    root->SetLocalPosition(glm::vec3(0));
    root->SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  // With the state already Home, these empty references do not send PhysicsStep back here on its
  // next run.
  attachedRig_ = nullptr;
  attachedCameraTransform_ = nullptr;
  for (const engine::Ref<GUIPanelAttachmentProperties>& panel : panelAttachments_)
    if (panel) panel->ReturnHome();
}

}  // namespace game
