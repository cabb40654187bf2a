#pragma once

// The options screen: a list of functions (audio, controls, language, quality, privacy) and, for
// the chosen one, its pane in a pop-up over a fading overlay. The screen reopens as it was left.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UIPanel;
}

namespace game {

class SettingsPanelV2 : public engine::Component {
 public:
  enum class DisplayState {
    FunctionSelection = 0,
    AudioConfig = 1,
    ControlConfig = 2,
    LanguageConfig = 3,
    QualityConfig = 4,
    Privacy = 5,
  };

  DisplayState state = DisplayState::FunctionSelection;
  DisplayState startState = DisplayState::FunctionSelection;
  engine::Ref<engine::SceneObject> functionPopUp;  ///< Holds the panes; its panel is the overlay.
  engine::Ref<engine::SceneObject> functionSelection;  ///< The list of function buttons.
  engine::Ref<engine::SceneObject> navigation;         ///< The screen's navigation bar.
  engine::Ref<engine::SceneObject> configAudio;
  engine::Ref<engine::SceneObject> configControls;
  engine::Ref<engine::SceneObject> configLanguage;  ///< Optional.
  engine::Ref<engine::SceneObject> configQuality;   ///< Optional.
  engine::Ref<engine::SceneObject> configPrivacy;   ///< Optional but for the privacy function.

  void DisplayFunctionSelection();
  void EnableAudioConfig();
  void EnableControlConfig();
  void EnableLanguageConfig();
  void EnableQualityConfig();
  void EnablePrivacyConfig();
  void GoToStartState();
  void HidePrivacyConfig();
  void DisplayFunctionConfiguration();
  void ExecuteDisplayFunctionConfig();
  /// Opens the function's pane, or the list; throws for a value outside the enumeration.
  void Display(DisplayState function);
  float overlayAlpha() const;

  static void Describe(engine::Type<SettingsPanelV2>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  void ShowPanes(bool audio, bool controls, bool language, bool quality, bool privacy);
  engine::Routine FadeOverlay(float target);

  engine::Ref<engine::UIPanel> m_overlayPanel;
  bool functionChosen_ = false;  // a function was opened or left, by the player or at start
};

ENUM_NAMES(SettingsPanelV2::DisplayState, FunctionSelection, AudioConfig, ControlConfig,
           LanguageConfig, QualityConfig, Privacy);

}  // namespace game
