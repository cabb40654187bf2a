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

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/systems/subsystem_behaviour.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

class QLVehicleController;

class ControlManager : public SubsystemBehaviour {
 public:
  bool useAutomaticControlSchemeSelection = false;
  engine::Ref<ControlScheme> selectedControlScheme;
  /// The default on every device platform, the desktop included.
  engine::Ref<ControlScheme> defaultIOSControlScheme;
  engine::Ref<ControlScheme> defaultEditorControlScheme;
  /// By each scheme's `ID` text.
  std::map<std::string, engine::Ref<ControlScheme>> controlSchemes;
  std::map<ControlSchemeID, engine::Ref<ControlScheme>> controlSchemesByEnumID;
  engine::Ref<QLVehicleController> currentVehicleController;
  std::string currentVehicleControllerName;
  float currentVehicleControllerSensitivity = 0;
  std::vector<std::string> controllersOnCurrentVehicle;
  static inline engine::Event<> OnControlManagerUpdated;
  bool m_initialized = false;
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
  void UpdateCurrentVehicleControllerSensitivity();
  void PopulateControlSchemes();
  /// Selects the scheme saved on this device; false when none is saved, known and available.
  bool LoadControlSchemeSettings();
  void UseDefaultSettings();
  void SaveSettings();

  static void Describe(engine::Type<ControlManager>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine Initialize();
  bool Pressed(engine::Ref<QLButton> ControlScheme::*button) const;
};

}  // namespace game
