/*
 * Switches the options screen between the function list and a pop-up with one pane. Display routes
 * a function to its Enable method, which sets the panes through ShowPanes, schedules the pop-up
 * through DisplayFunctionConfiguration and then records the new state.
 * ExecuteDisplayFunctionConfig runs later, reads that state and either brings the pop-up up or
 * gives way to a return to the list. Both directions end in FadeOverlay, a routine that moves the
 * overlay's alpha frame by frame.
 */
#include "game/frontend/options/settings_panel_v2.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_panel.h"
#include "game/services/webview/show_privacy_view.h"

namespace game {

namespace {
constexpr float kFadeShare = 0.1f;         // of the gap closed each frame
constexpr float kFadeCloseEnough = 0.01f;  // the fade ends this near its target

// An unset reference is skipped, which is what lets the optional panes be left out of a scene.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void SettingsPanelV2::Describe(engine::Type<SettingsPanelV2>& type) {
  type.Field("startState", &SettingsPanelV2::startState, "function shown when the panel starts")
      .Field("functionPopUp", &SettingsPanelV2::functionPopUp, "holds the panes; its panel fades")
      .Field("functionSelection", &SettingsPanelV2::functionSelection)
      .Field("navigation", &SettingsPanelV2::navigation)
      .Field("configAudio", &SettingsPanelV2::configAudio)
      .Field("configControls", &SettingsPanelV2::configControls)
      .Field("configLanguage", &SettingsPanelV2::configLanguage, "optional")
      .Field("configQuality", &SettingsPanelV2::configQuality, "optional")
      .Field("configPrivacy", &SettingsPanelV2::configPrivacy, "optional")
      .Operation("DisplayFunctionSelection", &SettingsPanelV2::DisplayFunctionSelection)
      .Operation("EnableAudioConfig", &SettingsPanelV2::EnableAudioConfig)
      .Operation("EnableControlConfig", &SettingsPanelV2::EnableControlConfig)
      .Operation("EnableLanguageConfig", &SettingsPanelV2::EnableLanguageConfig)
      .Operation("EnableQualityConfig", &SettingsPanelV2::EnableQualityConfig)
      .Operation("EnablePrivacyConfig", &SettingsPanelV2::EnablePrivacyConfig)
      .Operation("GoToStartState", &SettingsPanelV2::GoToStartState)
      .Operation("HidePrivacyConfig", &SettingsPanelV2::HidePrivacyConfig)
      .Operation("ExecuteDisplayFunctionConfig", &SettingsPanelV2::ExecuteDisplayFunctionConfig);
}
REGISTER_COMPONENT(SettingsPanelV2, engine::Component);

// Keeps the pop-up's panel for the fades and starts it transparent, so that the first opening
// fades up from 0. Without a pop-up or a panel on it, m_overlayPanel stays empty and FadeOverlay
// ends at once.
void SettingsPanelV2::OnCreate() {
  if (functionPopUp)
    if (engine::UIPanel* panel = functionPopUp->GetComponent<engine::UIPanel>()) {
      m_overlayPanel = *panel;
      panel->SetAlpha(0);
    }
}

// A function the player picked before the panel started (a click in the screen's first frame)
// stands: the start state would otherwise close its pane again under the pop-up.
void SettingsPanelV2::Start() {
  if (!functionChosen_) Display(startState);
}

// Each case returns, so the throw is reached just by a number that matches no enumerator, such as
// 6 cast to DisplayState.
void SettingsPanelV2::Display(DisplayState function) {
  switch (function) {
    case DisplayState::FunctionSelection:
      return DisplayFunctionSelection();
    case DisplayState::AudioConfig:
      return EnableAudioConfig();
    case DisplayState::ControlConfig:
      return EnableControlConfig();
    case DisplayState::LanguageConfig:
      return EnableLanguageConfig();
    case DisplayState::QualityConfig:
      return EnableQualityConfig();
    case DisplayState::Privacy:
      return EnablePrivacyConfig();
  }
  throw std::out_of_range("SettingsPanelV2: no function " +
                          std::to_string(static_cast<int>(function)));
}

// Sets every pane on each call, so the pane opened before is closed without the caller having to
// know which it was.
void SettingsPanelV2::ShowPanes(bool audio, bool controls, bool language, bool quality,
                                bool privacy) {
  SetShown(configAudio, audio);
  SetShown(configControls, controls);
  SetShown(configLanguage, language);
  SetShown(configQuality, quality);
  // Closing goes through HidePrivacyConfig because the privacy view has to be hidden along with
  // the pane.
  if (privacy)
    SetShown(configPrivacy, true);
  else
    HidePrivacyConfig();
}

void SettingsPanelV2::EnableAudioConfig() {
  ShowPanes(true, false, false, false, false);
  DisplayFunctionConfiguration();
  state = DisplayState::AudioConfig;
}

void SettingsPanelV2::EnableControlConfig() {
  ShowPanes(false, true, false, false, false);
  DisplayFunctionConfiguration();
  state = DisplayState::ControlConfig;
}

void SettingsPanelV2::EnableLanguageConfig() {
  ShowPanes(false, false, true, false, false);
  // Here the navigation bar goes at once; for audio and controls it stays until
  // ExecuteDisplayFunctionConfig hides it.
  SetShown(navigation, false);
  DisplayFunctionConfiguration();
  state = DisplayState::LanguageConfig;
}

void SettingsPanelV2::EnableQualityConfig() {
  ShowPanes(false, false, false, true, false);
  SetShown(navigation, false);
  DisplayFunctionConfiguration();
  state = DisplayState::QualityConfig;
}

void SettingsPanelV2::EnablePrivacyConfig() {
  ShowPanes(false, false, false, false, true);
  SetShown(navigation, false);
  DisplayFunctionConfiguration();
  state = DisplayState::Privacy;
}

void SettingsPanelV2::HidePrivacyConfig() {
  SetShown(configPrivacy, false);
  // The view is a separate object reached through its own instance, so it is told to hide even
  // when configPrivacy is unset.
  if (ShowPrivacyView* view = ShowPrivacyView::Instance.TryGet()) view->HidePrivacy();
}

void SettingsPanelV2::DisplayFunctionConfiguration() {
  // In a following frame, so that the click that opened the pane is over first.
  functionChosen_ = true;
  // The Enable methods set state after this call returns. That order works because the delayed
  // method is the one that reads it. The name passed here is the one Describe registers as an
  // operation.
  Invoke("ExecuteDisplayFunctionConfig", engine::Time::frameTime());
}

void SettingsPanelV2::ExecuteDisplayFunctionConfig() {
  // The player went back to the list before the pop-up came up: it stays down.
  if (state == DisplayState::FunctionSelection) return;
  // A fade towards 0 may still be running from the last return to the list; left alive, it would
  // pull the alpha against the new one.
  StopAllRoutines();
  StartRoutine(FadeOverlay(1));
  SetShown(functionPopUp, true);
  SetShown(functionSelection, false);
  SetShown(navigation, false);
}

void SettingsPanelV2::DisplayFunctionSelection() {
  functionChosen_ = true;
  SetShown(functionPopUp, false);
  SetShown(functionSelection, true);
  SetShown(navigation, true);
  // This also cancels a pop-up that is still scheduled, since ExecuteDisplayFunctionConfig returns
  // when it finds this state.
  state = DisplayState::FunctionSelection;
  StopAllRoutines();
  StartRoutine(FadeOverlay(0));
}

// Changes visibility alone: the pop-up is up with its panes closed, while state and the overlay's
// alpha keep their values.
void SettingsPanelV2::GoToStartState() {
  SetShown(configAudio, false);
  SetShown(configControls, false);
  HidePrivacyConfig();
  SetShown(configLanguage, false);
  SetShown(configQuality, false);
  SetShown(functionPopUp, true);
  SetShown(functionSelection, false);
  SetShown(navigation, false);
}

float SettingsPanelV2::overlayAlpha() const { return m_overlayPanel ? m_overlayPanel->alpha : 0; }

// Each frame closes a tenth of the remaining gap, so the fade slows as it nears its target: from 0
// to 1 the alpha goes 0.1, 0.19, 0.271 and so on. The gap falls below 0.01 after 44 steps. The
// length therefore depends on the frame rate.
engine::Routine SettingsPanelV2::FadeOverlay(float target) {
  while (engine::UIPanel* overlay = m_overlayPanel.TryGet()) {
    // The steps shrink with the gap and would not land on the target by themselves, so the last
    // bit is set outright.
    if (std::fabs(overlay->alpha - target) < kFadeCloseEnough) {
      overlay->SetAlpha(target);
      co_return;
    }
    // The panel is fetched again after every wait, so a panel that has gone away in between ends
    // the loop.
    overlay->SetAlpha(overlay->alpha + (target - overlay->alpha) * kFadeShare);
    co_await engine::NextFrame();
  }
}

}  // namespace game
