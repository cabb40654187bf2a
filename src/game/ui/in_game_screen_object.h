#pragma once

// The HUD screen shown during play. It groups the HUD into panels that level scripts show and
// hide (general widgets, in-game texts, vignette, on-screen controls, cut-scene texts) and
// offers the parents under which pooled HUD elements are placed. Its visibility settings
// outlast other screens (pause, results) and are re-applied, without tweening, each time it is
// shown again; `Reset` returns them to their defaults between games.

#include "engine/render/camera.h"
#include "engine/scene/ref.h"
#include "game/ui/screens/screen_object.h"

namespace game {

class MissionObjectiveWidget;
class UITweenController;

class InGameScreenObject : public ScreenObject {
 public:
  bool ingameTextVisible = true;
  bool vignetteIsVisible = false;
  bool controllAreVisible = true;
  bool cutsceneTextIsVisible = false;
  engine::Ref<engine::SceneObject> guiTextPanel;
  engine::Ref<engine::SceneObject> vignettePanel;
  engine::Ref<engine::SceneObject> dynamicWidgetPanel;
  engine::Ref<engine::SceneObject> staticWidgetPanel;
  engine::Ref<engine::SceneObject> controlsPanel;
  engine::Ref<engine::SceneObject> dynamicTextParent;
  engine::Ref<engine::SceneObject> screenVFXWidgetParent;
  engine::Ref<engine::SceneObject> cutSceneTextParent;
  engine::Ref<engine::SceneObject> cutSceneCameraVFXParent;
  engine::Ref<engine::SceneObject> playerTargetReticule;
  engine::Ref<MissionObjectiveWidget> missionObjectiveWidget;  ///< Found below when empty.

  /// The child "XYScreenSpace" of the dynamic panel: parent of indicators and reticules.
  engine::SceneObject* dynamicWidgetParent();

  void Initialize() override;
  void PrepareForDisplay() override;

  /// Between games: the world camera off and forgotten, the HUD cleared, defaults restored.
  void Reset();
  /// Returns every pooled HUD element under the text and effect parents.
  void Clear();
  void SetGUIObjectsVisibility(bool display, bool tween);
  void SetIngameTextVisibility(bool display, bool tween);
  void SetVignetteVisibility(bool display, bool tween);
  void SetControllsVisibility(bool display, bool tween);
  void SetGUICutsceneTextVisibility(bool display);
  void EnablePlayerCamera(bool showTransition);
  /// The current world rig's camera, or the main camera without one.
  engine::Camera* GetInGameCamera() const;
  void ToggleVisibilityOfGUI();
  void SetGUIWidgetsVisibility(bool display, bool tween);

  static void Describe(engine::Type<InGameScreenObject>& type);

 private:
  void SetPanelVisibility(const engine::Ref<engine::SceneObject>& panel, bool display, bool tween);
  bool PanelVisible(const engine::Ref<engine::SceneObject>& panel) const;
  UITweenController* ControllerOf(const engine::Ref<engine::SceneObject>& panel) const;

  engine::Ref<engine::SceneObject> dynamicWidgetParent_;
};

}  // namespace game
