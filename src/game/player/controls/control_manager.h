#pragma once

// Owns the control schemes and decides which one is in force. It registers the schemes that
// are its children and supported on the running platform, selects one (the saved one, the
// platform default, or the automatic selector's choice), keeps the selected scheme's
// preferences (inverted vertical axis, swapped stick sides, controller sensitivity), answers
// the button and menu-navigation queries through the selected scheme, and announces every
// change with `OnControlManagerUpdated`.
//
// Per-scheme preference keys are the main key, "_" and the name of the selected scheme.

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/systems/subsystem_behaviour.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

class AutomaticControlSchemeSelector;
class PlayerScript;
class PlayerVehicle;
class QLVehicleController;

/// Which stored sensitivity the options' sliders mean.
enum class SensitivityType { Controller = 0, Aim = 1, Adhoc = 2 };
ENUM_NAMES(SensitivityType, Controller, Aim, Adhoc);

class ControlManager : public SubsystemBehaviour {
 public:
  bool useAutomaticControlSchemeSelection = false;
  engine::Ref<ControlScheme> selectedControlScheme;
  /// The default on every device platform, the desktop included.
  engine::Ref<ControlScheme> defaultIOSControlScheme;
  engine::Ref<ControlScheme> defaultEditorControlScheme;
  /// The scheme of a controller that is plugged in at the very first launch (nothing saved yet):
  /// it is taken instead of the default, so a player who holds only a pad flies at once, in any
  /// level. None keeps the default.
  engine::Ref<ControlScheme> connectedControllerControlScheme;
  /// By each scheme's `ID` text.
  std::map<std::string, engine::Ref<ControlScheme>> controlSchemes;
  std::map<ControlSchemeID, engine::Ref<ControlScheme>> controlSchemesByEnumID;
  engine::Ref<QLVehicleController> currentVehicleController;
  std::string currentVehicleControllerName;
  float currentVehicleControllerSensitivity = 0;
  std::vector<std::string> controllersOnCurrentVehicle;
  engine::Ref<PlayerScript> m_player;
  engine::Ref<PlayerVehicle> m_currentPlayerVehicle;
  static inline engine::Event<> OnControlManagerUpdated;
  bool m_initialized = false;
  engine::Ref<AutomaticControlSchemeSelector> m_automaticControlSchemeSelector;
  std::vector<ControlSchemeID> m_controlSchemesSupportedByCurrentPlatform;
  bool m_PrefersInvertedYAxisForCurrentScheme = false;
  bool m_prefersSwappedControllerPositionsForCurrentScheme = false;

  static inline engine::Ref<ControlManager> instance;

  // --- queries --------------------------------------------------------------------------------
  bool PrefersInvertedYAxisForCurrentScheme() const {
    return m_PrefersInvertedYAxisForCurrentScheme;
  }
  bool PrefersSwappedControllerPositionsForCurrentScheme() const {
    return m_prefersSwappedControllerPositionsForCurrentScheme;
  }
  bool AutomaticControlSchemeSelectionWasSuccessful() const;
  ControlScheme* GetControlScheme(ControlSchemeID id) const;
  bool SupportedByCurrentPlatform(ControlSchemeID id) const;
  bool SupportedByCurrentPlatform(const ControlScheme& scheme) const;
  bool CheckIfControlSchemeIsAvailable(ControlSchemeID id) const;
  std::vector<ControlSchemeID> SupportedControlSchemes() const;
  std::vector<ControlScheme*> GetListOfControlSchemes() const;
  bool IsSubmitPressed() const;
  bool IsPausePressed() const;
  bool IsTakeScreenShotPressed() const;
  bool IsPrimaryFireButtonPressed() const;
  bool IsSecondaryFireButtonPressed() const;
  glm::vec2 GetMenuInput() const;
  bool IsRecievingAimInput(float axisThreshold) const;
  bool IsRecievingAdhocInput(float axisThreshold) const;
  std::string InvertYAxisSettinsgKey() const { return ControlSchemeSettingsKey("I_V_A"); }
  std::string SwapControllerPositionsSettinsgKey() const {
    return ControlSchemeSettingsKey("S_C_P");
  }
  std::string ControllerSensitivtySettinsgKey() const { return ControlSchemeSettingsKey("C_S"); }
  /// The key of the selected scheme; the identifier does not change it.
  std::string ControlSchemeSettingsKey(std::string_view mainKey) const;
  std::string ControlSchemeSettingsKey(std::string_view mainKey, ControlSchemeID) const {
    return ControlSchemeSettingsKey(mainKey);
  }

  // --- commands -------------------------------------------------------------------------------
  ControlScheme* SelectControlScheme(ControlSchemeID id);
  ControlScheme* SelectControlScheme(const std::string& schemeID);
  void ChangeSensitityOnCurrentController(float sensitivity);
  void SelectControllerByName(const std::string& controllerName);
  std::vector<std::string> GetControllerNameList();
  void UpdateVehicleController();
  /// The selected scheme's preferences: the player's stored ones, else the remote
  /// configuration's, else not inverted, not swapped and a sensitivity of 0.5.
  void FetchPlayerSettings();
  void SetPlayerPreferenceForInvertedYAxis(bool inverted);
  void SetPlayerPreferenceForSwappedControllerPositions(bool swapped);
  void SetPlayerPreferenceForControllerSensitivty(float sensitivity);
  /// Whether the player settings hold the selected scheme's key of that main key.
  bool HasControlSchemeSettingsForKey(std::string_view mainKey, ControlSchemeID) const;
  /// The stored sensitivity of that kind; the caller makes sure it is stored.
  float GetSensitivitySetttingFor(SensitivityType type, ControlSchemeID id) const;
  /// The old settings without a scheme in their keys are still there.
  bool NeedsPlayerSettingsUpgrade() const;
  /// Moves the old settings to the selected scheme's keys, once.
  void UpgradePlayerSettings();
  void UpdateCurrentVehicleReference();
  void UpdateCurrentVehicleControllerSensitivity();
  void PopulateControlSchemes();
  /// Selects the scheme saved on this device; false when none is saved, known and available.
  bool LoadControlSchemeSettings();
  void UseDefaultSettings();
  /// Selects `connectedControllerControlScheme` when it is available; false when it is not.
  bool UseConnectedController();
  void SaveSettings();

  static void Describe(engine::Type<ControlManager>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine Initialize();
  void OnPlayerVehicleChange();
  void OnPlayerSettingsUpdated();
  bool Pressed(engine::Ref<QLButton> ControlScheme::*button) const;
};

}  // namespace game
