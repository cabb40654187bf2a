#pragma once

// One complete way of flying the helicopter: which device aims, which steers the "adhoc"
// second stick, which drives the velocity, which buttons fire, pause, submit and take
// screenshots, and how menus are navigated. Schemes are children of the control manager; the
// selected one activates its devices through the input device manager and keeps their
// sensitivities and stick sides in line with the player's preferences.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/config/platform.h"
#include "game/core/text/text_database_data.h"

namespace game {

class QLButton;
class QLDualAxisInputDevice;
class QLSingleAxisInputDevice;

/// Values are stored by name and never renumbered.
enum class ControlSchemeID {
  OnScreenDualSticks = 0,
  AcceleratorAim = 1,
  AccelerometerMove = 2,
  MFIController = 3,
  AppleTvRemotePortrait = 4,
  AppleTvRemoteLandscape = 5,
  PS3Controller = 6,
  GenericAndroidGamepad = 7,
  XboxController = 8,
  KeyboardOnly = 9,
  KeyboardMouse = 10,
  OculusTouchSticks = 11,
  None = 12,
  KeyboardWithVertical = 13,
  OculusTouchWithVertical = 14,
};
ENUM_NAMES(ControlSchemeID, OnScreenDualSticks, AcceleratorAim, AccelerometerMove, MFIController,
           AppleTvRemotePortrait, AppleTvRemoteLandscape, PS3Controller, GenericAndroidGamepad,
           XboxController, KeyboardOnly, KeyboardMouse, OculusTouchSticks, None,
           KeyboardWithVertical, OculusTouchWithVertical);

/// How the control manager reads menu navigation.
enum class MenuInputSource { Both = 0, Primary = 1, Adhoc = 2, None = 3, NavigationAxis = 4 };
ENUM_NAMES(MenuInputSource, Both, Primary, Adhoc, None, NavigationAxis);

class ControlScheme : public engine::Component {
 public:
  using MenuInputSource = game::MenuInputSource;

  bool swapLeftAndRight = false;
  bool alwaysAvailableInEditor = false;
  bool forceNotAvailable = false;
  bool excludeFromGame = false;
  TextDatabaseData displayNameTextData;
  std::string ID;
  ControlSchemeID enumID = ControlSchemeID::None;
  bool requiresHardwareSwap = false;
  bool isTouchBased = false;
  std::vector<Platform> supportedPlatforms;
  engine::Ref<QLDualAxisInputDevice> aimInputDevice;
  float aimSensitivity = 1;
  bool allowAimSensitityAdjustment = false;
  float minAimSensitivity = 0.5f;
  float maxAimSensitivty = 1;
  engine::Ref<QLDualAxisInputDevice> adhocInputDevice;
  float adhocSensitivity = 1;
  bool allowAdhocSensitityAdjustment = false;
  float minAdhocSensitivity = 0.5f;
  float maxAdhocSensitivty = 1;
  engine::Ref<QLSingleAxisInputDevice> velocityInputDevice;
  float velocitySensitivity = 1;
  engine::Ref<QLButton> primaryFireButton;
  engine::Ref<QLButton> secondaryFireButton;
  MenuInputSource menuInputSource = MenuInputSource::Both;
  engine::Ref<QLButton> pauseButton;
  engine::Ref<QLButton> submitButton;
  engine::Ref<QLButton> screenShotButton;
  std::string navigateX = "Horizontal";
  std::string navigateY = "Vertical";
  std::string panX = "Horizontal";
  std::string panY = "Vertical";
  std::string scroll = "Mouse ScrollWheel";
  int submitKey0 = 13;
  int submitKey1 = 330;
  int cancelKey0 = 27;
  int cancelKey1 = 331;
  engine::Ref<engine::SceneObject> aimInputDeviceInfoWidget;
  engine::Ref<engine::SceneObject> adhocInputDeviceInfoWidget;
  engine::Ref<engine::SceneObject> pauseInfoWidget;
  engine::Ref<engine::SceneObject> controlSchemeConfigWidget;
  engine::Ref<engine::SceneObject> velocityInputDeviceInfoWidget;
  engine::Ref<engine::SceneObject> controlSchemeInfoWidget;
  engine::Ref<engine::SceneObject> iconWidget;
  engine::Ref<QLDualAxisInputDevice> m_aimDeviceDefault;
  engine::Ref<QLDualAxisInputDevice> m_adhocDeviceDefault;
  engine::Ref<QLSingleAxisInputDevice> m_velocityDeviceDefault;
  bool m_velocityIsConnectedToAdhoc = false;
  std::string m_displayName = "Not Set";

  /// A scheme that lacks one of its three devices is not available.
  bool available();
  const std::string& DisplayName() const { return m_displayName; }

  void EnableControlScheme();
  void DisableControlScheme();
  /// Calibrates the aim and then the adhoc device, where they ask for it.
  void PrepareInputDevices();
  void UpdateSwapState();
  void UpdateSensitivityOnDevices();
  void OnControlManagerUpdated();

  static void Describe(engine::Type<ControlScheme>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The display name in the language the player now reads.
  void OnLanguageChanged();
  engine::Routine FetchDisplayName();
};

}  // namespace game
