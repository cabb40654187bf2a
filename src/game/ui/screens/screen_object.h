#pragma once

// The base of every screen the screen manager switches: an object of the GUI with a list of
// panels (its visible UI) and, when it needs one, a world camera rig that draws the 3D scene
// behind it. The screen says when it is ready to be shown, which ends a screen change. It can
// switch its world camera behind its own fade, and a cut-scene can override the camera for a
// while and hand it back.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/screen_manager.h"

namespace engine {
class Camera;
}

namespace game {

class FadeWidgetPanelTransition;

class ScreenObject : public engine::Component {
 public:
  bool debug = false;
  bool readyToDisplay = false;          ///< The screen manager waits for this.
  bool cameraChangeInProgress = false;  ///< A camera change or override is being prepared.
  bool worldCameraOverrideEnabled = false;
  engine::Ref<engine::Camera> currentWorldCameraComponent;
  engine::Ref<engine::SceneObject> currentWorldCamera;
  bool guiObjectsVisible = true;  ///< Enable the panels when prepared.
  ScreenManager::ScreenTypes screenType = ScreenManager::ScreenTypes::NotSet;
  bool displayOnEnable = true;     ///< Prepare for display whenever enabled.
  bool showingTransition = false;  ///< The camera-change fade is up.
  bool requiresWorldCamera = false;
  engine::Ref<engine::SceneObject> worldCamera;  ///< The screen's own rig, optional.
  std::vector<engine::Ref<engine::SceneObject>> GUIPanelGameObjects;
  engine::Ref<FadeWidgetPanelTransition> cameraChangeTransition;

  /// Called once by the screen manager at start-up.
  virtual void Initialize();
  /// Called whenever the screen is enabled while `displayOnEnable` is set.
  virtual void PrepareForDisplay();

  void ChangeWorldCamera(engine::SceneObject* newCamera, bool showTransition);
  void EnableWorldCameraOverride(engine::SceneObject* overrideCamera, bool showTransition);
  void DisableWorldCameraOverride(bool showTransition);
  void ShowCameraChangeTransition(float transitionTime, std::function<void()> onFinished);
  void HideTransition();
  void HideTransition(float transitionTime, std::function<void()> onFinished);
  /// Hides the camera-change fade at once and forgets any camera change or override.
  void ResetCameraState();

  static void Describe(engine::Type<ScreenObject>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Waits for a ready world camera, then marks the screen ready.
  engine::Routine WaitForWorldCamera();
  void StartWaitForWorldCamera();
  void EnablePanels();

 private:
  void SetNewWorldCameraActive();
  void OverrideRigReady(bool withTransition);
  void EnableOverrideRig(bool withTransition);
  void ReturnFromOverride();
  /// Gives up a camera change that cannot be carried out.
  void AbandonCameraChange();
  engine::Routine HideWhenFadeEnds(float transitionTime, std::function<void()> onFinished);
  bool FadeVisible() const;

  engine::Ref<engine::SceneObject> nextWorldCamera_;
  engine::Ref<engine::SceneObject> previousWorldCamera_;
  engine::Ref<engine::SceneObject> overrideCamera_;
  engine::Ref<engine::SceneObject> overridenWorldCamera_;
  // Counts the resets of the camera state. A callback carries the count of its request, so that
  // a rig of a level that has gone, ready after the reset, changes nothing.
  unsigned cameraResets_ = 0;
};

}  // namespace game
