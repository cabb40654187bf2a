#pragma once

// The root of the GUI template that the start-up chain loads into the main scene: it owns the
// UI root and the UI camera, loads the fonts of the chosen language, makes and publishes the pool
// of UI elements, and can carry chosen panels along with the current world camera rig.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/config/platform.h"
#include "game/core/text/language.h"

namespace engine {
class Camera;
}

namespace game {

class CameraRig;
class GUIElementFactory;
class GUIPanelAttachmentProperties;
class LocalizedFontLoader;

class GUISystem : public engine::Component {
 public:
  enum class AttachmentState { NotInUse, WaitingToAttach, Attached, Home };

  static inline engine::Ref<GUISystem> instance;
  /// The interface's pool, a child of the GUI system; null before there is one.
  static game::GUIElementFactory* GUIElementFactory();

  bool isReady = false;  ///< The fonts of the first language are loaded; never cleared.
  Platform currentPlatform = Platform::editor;  ///< The platform the build is for, set at creation.
  AttachmentState attachmentState = AttachmentState::NotInUse;
  bool attachToWorldCamera = false;  ///< Carry the attachment panels with the world camera rig.
  float worldCameraOffsetDistance =
      2.5f;  ///< Metres in front of the world camera of the HUD plane.
  engine::Ref<engine::SceneObject> uiRoot;
  engine::Ref<engine::Camera> uiCamera;  ///< Found among the children when not authored.

  /// Loads the language's fonts, sets `isReady` and calls `onReady`.
  void SetFontForLanguage(Language language, std::function<void()> onReady);
  /// Re-attaches to the current world camera now.
  void ForceUpdateAttachment();
  /// Puts the UI root and every panel back home; called while a level is unloaded.
  void ReturnHome();

  static void Describe(engine::Type<GUISystem>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void PhysicsStep() override;

 private:
  void AssignCurrentWorldCamera(engine::SceneObject& cameraObject);
  engine::Routine WaitForFonts(std::function<void()> onReady);

  static inline engine::Ref<game::GUIElementFactory> guiElementFactory_;
  std::vector<engine::Ref<GUIPanelAttachmentProperties>> panelAttachments_;
  engine::Ref<engine::SceneObject> attachedCameraTransform_;
  engine::Ref<CameraRig> attachedRig_;
  engine::Ref<LocalizedFontLoader> fontLoader_;
};

ENUM_NAMES(GUISystem::AttachmentState, NotInUse, WaitingToAttach, Attached, Home);

}  // namespace game
