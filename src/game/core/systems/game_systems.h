#pragma once

// The main scene's root: the registry through which every scene reaches the long-lived
// subsystems (`GameSystems::GameManager()`, `GameSystems::ScreenManager()`, ...), and the start-up
// chain that brings them up in order when the main scene starts:
//
//   quality level and texts -> independent subsystems (one frame for each not yet ready) ->
//   the GUI (made under this object) -> dependent subsystems, one a frame -> binding by name ->
//   polling until the key subsystems are ready -> `isReady` and `OnGameSystemsAreReady`, once.
//
// It also holds process-wide facts: the platform, the interface language, focus, quitting and
// whether the internet is reachable. A key subsystem or the GUI template missing from the build
// ends the program with an error that names it.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/config/platform.h"
#include "game/core/systems/subsystem_behaviour.h"
#include "game/core/text/language.h"

namespace game {

class Achievements;
class ControlManager;
class GameManager;
class GameStatsManager;
class InputDeviceManager;
class LevelLoader;
class PlayerManager;
class QLAdManager;
class ScoringSystem;
class ScreenManager;
class TimeManager;

class GameSystems : public engine::Component {
 public:
  using Platform = game::Platform;

  static constexpr std::string_view kDefaultGUITemplate = "Prefabs/Systems/GUISystem";

  // --- instance fields ------------------------------------------------------------------------
  game::Platform currentPlatform = game::Platform::Standalone;
  Language currentLanguage = Language::English;
  bool areSubSystemsReady = false;
  /// The GUI template's path; empty: "Prefabs/Systems/GUISystem".
  std::string overrideGUISceneFile;
  /// Its direct children are the independent subsystems.
  engine::Ref<engine::SceneObject> independentSubSystems;
  /// Activated one a frame, in this order.
  std::vector<engine::Ref<engine::SceneObject>> dependentSubSystemStartupOrder;
  float timeScalePreFocusLost = 1;

  // --- process-wide state ---------------------------------------------------------------------
  static inline engine::Ref<GameSystems> instance;
  /// Every key subsystem reported ready; set once, never cleared.
  static inline bool isReady = false;
  /// Cleared by a level opened directly, which then starts the game itself.
  static inline bool startGameLoop = true;
  static inline bool m_quitting = false;
  static inline bool m_applicationIsAboutToTerminate = false;
  /// The GUI template or a key subsystem is missing: the game asked to quit as soon as it began,
  /// and the program's status says so.
  static inline bool startupFailed = false;
  /// The game starts focused, so a run without a window stays so.
  static inline bool HasFocus = true;
  /// Raised once, when `isReady` is set; a later subscriber is never called.
  static inline engine::Event<> OnGameSystemsAreReady;
  /// Raised once the interface language and its fonts have been switched.
  static inline engine::Event<> OnLanguageChanged;

  // --- the registry ---------------------------------------------------------------------------
  static game::GameManager* GameManager();
  static game::ControlManager* ControlManager();
  static game::InputDeviceManager* InputDeviceManager();
  static game::PlayerManager* PlayerManager();
  static game::ScreenManager* ScreenManager();
  static game::LevelLoader* LevelLoader();
  static game::ScoringSystem* ScoringSystem();
  static game::TimeManager* TimeManager();
  static game::GameStatsManager* GameStatsManager();
  static game::Achievements* Achievements();
  static game::QLAdManager* QLAdManager();

  /// Not quitting, and the systems are ready.
  static bool AcceptsInput();
  static bool IsQuitting() { return m_quitting; }
  /// The text resource "buildinfo"; "0000 0000" without one.
  static std::string BuildNumber();
  /// False while the stored "sim_no_net" is 1; else whether the verifier reports access.
  static bool HasInternet();
  static bool VREnabled() { return false; }

  /// Stores the choice, and switches texts and fonts once the GUI is ready.
  void SetLanguage(Language newLanguage);
  /// Shows the quitting screen and quits 2.5 s later.
  void QuitApplication();

  static void Describe(engine::Type<GameSystems>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnQuit() override;

 private:
  engine::Routine Startup();
  engine::Routine StartIndependentSubSystems();
  engine::Routine LoadGUISystem();
  void BindSubSystems();
  engine::Routine WaitForSubSystemsToGetReady();
  void StartGameSystems();
  engine::Routine ChangeLanguage(Language newLanguage);
  engine::Routine CR_Quitting();

  bool pausedAudioForFocus_ = false;
};

}  // namespace game
