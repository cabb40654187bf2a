#pragma once

// The screen subsystem: owns every screen of the game (title, level selection, loading, in-game,
// pause, results, ...) and shows one at a time, optionally behind a full-screen fade. A change is
// complete once the new screen says it is ready and the fade has cleared. It lives in the GUI
// template on an object named "ScreenManager" and also works out the GUI's virtual resolution
// and the UI scale factors.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace engine {
class Camera;
}

namespace game {

class FadeWidgetPanelTransition;
class InGameScreenObject;
class ScreenObject;

class ScreenManager : public SubsystemBehaviour {
 public:
  enum class ScreenTypes {
    NotSet = 0,
    Title = 1,
    Settings = 2,
    HighScore = 3,
    SelectLevel = 4,
    Loading = 5,
    Ingame = 6,
    Pause = 7,
    LevelCompleted = 8,
    LevelFailed = 9,
    TransitionFromSplashToTitle = 10,
    Achievements = 11,
    Credits = 12,
    QuittingApplication = 13,
    GameCompleted = 14,
    GetReadyScreen = 15,
  };

  /// Real seconds after an accepted change during which the next is refused.
  static constexpr float kCooldownSeconds = 0.5f;
  static constexpr float kTransitionSeconds = 0.5f;

  static inline engine::Ref<ScreenManager> instance;

  ScreenTypes currentScreenType = ScreenTypes::NotSet;
  ScreenTypes previousScreenType = ScreenTypes::NotSet;
  bool screenChangeInProgress = false;
  bool showingScreenChangeTransition = false;
  bool screenChangeTransitionInProgress = false;
  ScreenTypes defaultScreen = ScreenTypes::Title;  ///< Shown when enabled outside a level.
  float physicalScreenSize = 0;                    ///< Inches of diagonal.
  float globalUIElementScaleFactor = 1;
  float globalUIFontScaleFactor = 1;
  float onScreenControllerScaleFactor = 1;
  float smallScreenScaleFactor = 1.5f;       ///< All three factors below 7 inches.
  float extraLargeScreenScaleFactor = 0.8f;  ///< On-screen controls above 9 inches.
  int verticalResolution = 1080;             ///< Height of the GUI's virtual resolution.
  engine::Ref<engine::SceneObject> uiCameraObject;
  engine::Ref<engine::SceneObject> screenObjectHierarchy;  ///< This object when not authored.
  engine::Ref<FadeWidgetPanelTransition> screenChangeTransition;
  engine::Ref<InGameScreenObject> ingameScreen;
  std::vector<ScreenTypes> requiredScreens;

  /// False when the request was refused (a change or the cool-down running, an unknown type);
  /// a request for the type already shown is accepted without doing anything.
  bool ChangeScreen(ScreenTypes newScreenType, bool showTransition);
  bool ChangeScreen(engine::SceneObject& newScreenGameObject, bool showTransition);
  void BackToPreviousScreen() { ChangeScreen(previousScreenType, true); }
  /// Fades the change fade in, then calls `onFinished` (once). With the fade already up it is
  /// called as soon as the fade stands fully visible.
  void ShowTransition(float transitionTime, std::function<void()> onFinished);
  void HideTransition();
  /// A request during a running fade is carried out when that fade ends.
  void HideTransition(float transitionTime, const std::function<void()>& onFinished);

  /// No change, fade or cool-down is running.
  bool ScreenChangeAllowed() const;
  bool HasWorldCamera() const;
  engine::SceneObject* CurrentWorldCamera() const;
  InGameScreenObject* GetIngameScreenObject() const;
  std::vector<ScreenTypes> GetScreenTypes() const;
  ScreenObject* GetScreen(ScreenTypes type) const;
  ScreenObject* currentScreen() const;

  /// (window width / height × `verticalResolution`, `verticalResolution`), from the window now.
  glm::vec2 guiResolution() const;
  /// The UI camera's viewport size as fractions of the screen; (1, 1) without a UI camera.
  glm::vec2 VisibleUIRectResolutionScaling() const;
  glm::vec2 VisibleUIRectResolution() const;

  std::vector<std::string> CheckForSetupErrors() const;
  bool AllReuiredScreensSetup() const { return CheckForSetupErrors().empty(); }
  void InitializeGUIScalingAttributes();
  void CalculateScalingForNormalTV();
  static glm::ivec2 CalculateTVOSRenderTargetResolution() { return {1920, 1080}; }
  /// The world camera's render target size for a screen of that many pixels.
  static glm::ivec2 WorldCameraRenderTargetSize(glm::ivec2 screen);
  /// Tells analytics, when the game has it, that a screen (or an ad shown over one) came up.
  static void ReportScreenShown(const std::string& screenName);

  static void Describe(engine::Type<ScreenManager>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<ScreenObject*> CollectScreens() const;
  void ScreenChangedTransitionFinished();
  engine::Routine WaitForScreenReady();
  engine::Routine WhenFadeSettles(std::function<void()> then);
  void TransitionHidden();

  std::map<ScreenTypes, engine::Ref<ScreenObject>> screens_;
  engine::Ref<engine::SceneObject> currentScreen_;
  engine::Ref<engine::SceneObject> previousScreen_;
  engine::Ref<ScreenObject> currentScreenObjectComponent_;
  engine::Ref<engine::Camera> uiCamera_;
  std::function<void()> onTransitionFinishedCallBack_;
  bool cooldownInProgress_ = false;
  double cooldownStartTime_ = 0;
  float cooldownDuration_ = 0;
};

ENUM_NAMES(ScreenManager::ScreenTypes, NotSet, Title, Settings, HighScore, SelectLevel, Loading,
           Ingame, Pause, LevelCompleted, LevelFailed, TransitionFromSplashToTitle, Achievements,
           Credits, QuittingApplication, GameCompleted, GetReadyScreen);

}  // namespace game
