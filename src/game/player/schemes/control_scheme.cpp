/*
 * Turns a scheme's device references into selected, tuned input devices. Creation records the
 * authored devices as defaults, and each control manager update works out from them which device
 * aims and which is adhoc, then pushes sensitivities to the result. EnableControlScheme repeats
 * those two steps before selecting the devices in the input device manager, and
 * DisableControlScheme undoes the selection. Separately, a routine waits for the text database and
 * fills in the display name, when the component is enabled and again when the language changes.
 */
#include "game/player/schemes/control_scheme.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/input_device_manager.h"
#include "game/player/controls/ql_button.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/controls/ql_single_axis_input_device.h"
#include "game/player/devices/dual_to_single_axis_input_converter.h"

namespace game {
namespace {

// Falls back to the manager's own singleton when the game systems hand out none; the result can
// still be null, so callers check it.
InputDeviceManager* Devices() {
  if (InputDeviceManager* manager = GameSystems::InputDeviceManager()) return manager;
  return InputDeviceManager::instance.TryGet();
}

}  // namespace

// The two exclusion flags win over everything, including the editor shortcut. That shortcut
// answers before the devices are looked at, so in the editor a scheme can count as available with
// devices missing.
bool ControlScheme::available() {
  if (excludeFromGame || forceNotAvailable) return false;
  GameSystems* systems = GameSystems::instance.TryGet();
  if (alwaysAvailableInEditor && systems && systems->currentPlatform == Platform::editor)
    return true;
  QLDualAxisInputDevice* aim = aimInputDevice.TryGet();
  QLDualAxisInputDevice* adhoc = adhocInputDevice.TryGet();
  QLSingleAxisInputDevice* velocity = velocityInputDevice.TryGet();
  if (!aim || !adhoc || !velocity) return false;
  // Aim and adhoc are both asked even when the first says no; velocity is asked only when both
  // said yes.
  const bool aimAvailable = aim->isAvailable();
  const bool adhocAvailable = adhoc->isAvailable();
  return aimAvailable && adhocAvailable && velocity->isAvailable();
}

// Must run before the first swap, because UpdateSwapState overwrites aimInputDevice and
// adhocInputDevice from these saved defaults. A pair saved after a swap would turn the sides round
// for good.
void ControlScheme::OnCreate() {
  m_aimDeviceDefault = aimInputDevice;
  m_adhocDeviceDefault = adhocInputDevice;
  m_velocityDeviceDefault = velocityInputDevice;
  // The velocity device may take its input from a dual-axis device through a converter, and has to
  // follow a swap only when that source is the adhoc device. The test on adhocInputDevice keeps
  // two empty references from counting as a match.
  if (QLSingleAxisInputDevice* velocity = velocityInputDevice.TryGet())
    if (auto* converter = velocity->GetComponent<DualToSingleAxisInputConverter>())
      m_velocityIsConnectedToAdhoc =
          adhocInputDevice && converter->dualAxisInputDevice.TryGet() == adhocInputDevice.TryGet();
}

void ControlScheme::OnEnable() {
  ControlManager::OnControlManagerUpdated.Add(this, &ControlScheme::OnControlManagerUpdated);
  GameSystems::OnLanguageChanged.Add(this, &ControlScheme::OnLanguageChanged);
  StartRoutine(FetchDisplayName());
}

void ControlScheme::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(this, &ControlScheme::OnControlManagerUpdated);
  GameSystems::OnLanguageChanged.Remove(this, &ControlScheme::OnLanguageChanged);
}

void ControlScheme::OnLanguageChanged() { StartRoutine(FetchDisplayName()); }

// Starts a load only if the database is neither ready nor loading, then waits, so the name can
// arrive well after enabling. Until then, and after a failed lookup, m_displayName keeps its
// earlier value, "Not Set" at first.
engine::Routine ControlScheme::FetchDisplayName() {
  if (!TextDatabase::IsReady() && !TextDatabase::IsLoading()) TextDatabase::LoadDatabase();
  co_await engine::Until([] { return TextDatabase::IsReady(); });
  co_await engine::Until([] { return static_cast<bool>(GameSystems::instance); });
  // An empty id is derived from enumID, for example ControlScheme_DisplayName_KeyboardMouse, and
  // then kept, so a later language change looks up the same id.
  if (displayNameTextData.FieldID.empty())
    displayNameTextData.FieldID =
        fmt::format("ControlScheme_DisplayName_{}", engine::EnumName(enumID));
  const TextDatabase& texts = *TextDatabase::Instance;
  std::vector<std::string> lines;
  if (texts.HasLocalizedText(displayNameTextData.FieldID))
    lines = texts.GetLocalizedText(displayNameTextData.FieldID);
  // Covers both an unknown id and an entry without lines; calling front() on an empty vector would
  // be undefined.
  if (lines.empty()) {
    engine::log::Error("Control Scheme Can't find locaisation for: {}",
                       displayNameTextData.FieldID);
    co_return;
  }
  m_displayName = lines.front();
}

// The swap comes first because sensitivities go to whatever the aim and adhoc references hold at
// that moment. In the other order, a changed preference would leave each device with the value
// meant for its former role.
void ControlScheme::OnControlManagerUpdated() {
  UpdateSwapState();
  UpdateSensitivityOnDevices();
}

// Assigns from the defaults instead of exchanging the current pair, so repeated calls do not
// toggle it and clearing the preference restores the authored sides. A swap needs all three
// conditions; without a control manager the defaults apply.
void ControlScheme::UpdateSwapState() {
  ControlManager* manager = ControlManager::instance.TryGet();
  const bool swapped = manager && manager->PrefersSwappedControllerPositionsForCurrentScheme();
  if (swapLeftAndRight && requiresHardwareSwap && swapped) {
    aimInputDevice = m_adhocDeviceDefault;
    adhocInputDevice = m_aimDeviceDefault;
  } else {
    aimInputDevice = m_aimDeviceDefault;
    adhocInputDevice = m_adhocDeviceDefault;
  }
  if (!m_velocityIsConnectedToAdhoc) return;
  // Points the converter at the device that is now adhoc, so velocity stays with that role after a
  // swap.
  if (QLSingleAxisInputDevice* velocity = m_velocityDeviceDefault.TryGet())
    if (auto* converter = velocity->GetComponent<DualToSingleAxisInputConverter>())
      converter->dualAxisInputDevice = adhocInputDevice;
}

void ControlScheme::UpdateSensitivityOnDevices() {
  ControlManager* controls = ControlManager::instance.TryGet();
  // The stored sensitivities are the selected scheme's; another scheme keeps its own devices'.
  if (controls && controls->selectedControlScheme.TryGet() == this) {
    // The stored value replaces the scheme's own and is scaled by the vehicle's base: a base of
    // 0.8 and a stored aim value of 0.5 give the device 0.4. A device is left alone here if
    // adjustment is not allowed or no setting exists under its key.
    const float base = controls->currentVehicleControllerSensitivity;
    if (QLDualAxisInputDevice* aim = aimInputDevice.TryGet();
        aim && allowAimSensitityAdjustment &&
        controls->HasControlSchemeSettingsForKey("C_S_AIM", enumID)) {
      aimSensitivity = controls->GetSensitivitySetttingFor(SensitivityType::Aim, enumID);
      aim->SetSensitivity(base * aimSensitivity);
    }
    if (QLDualAxisInputDevice* adhoc = adhocInputDevice.TryGet();
        adhoc && allowAdhocSensitityAdjustment &&
        controls->HasControlSchemeSettingsForKey("C_S_ADHOC", enumID)) {
      adhocSensitivity = controls->GetSensitivitySetttingFor(SensitivityType::Adhoc, enumID);
      adhoc->SetSensitivity(base * adhocSensitivity);
    }
  }
  // Velocity takes the scheme's value without the base factor, whether or not this scheme is the
  // selected one.
  if (QLSingleAxisInputDevice* velocity = velocityInputDevice.TryGet())
    velocity->SetSensitivity(velocitySensitivity);
}

// Roles and sensitivities are settled before the devices are switched on. Without a device manager
// those two steps have still taken effect, but nothing is selected.
void ControlScheme::EnableControlScheme() {
  UpdateSwapState();
  UpdateSensitivityOnDevices();
  InputDeviceManager* devices = Devices();
  if (!devices) {
    engine::log::Error("{}: no input device manager to enable the devices with", object().name());
    return;
  }
  if (aimInputDevice) devices->SelectInputDeviceByName(aimInputDevice->object().name());
  if (adhocInputDevice) devices->SelectInputDeviceByName(adhocInputDevice->object().name());
  if (velocityInputDevice) devices->SelectInputDeviceByName(velocityInputDevice->object().name());
  devices->EnableInputDevices();
}

// Goes through the manager steps of EnableControlScheme backwards: devices off, then unselected. A
// swap made in between only exchanges aim and adhoc, so the same object names are still
// unselected.
void ControlScheme::DisableControlScheme() {
  InputDeviceManager* devices = Devices();
  if (!devices) return;
  devices->DisableInputDevices();
  if (aimInputDevice) devices->UnSelectInputDeviceByName(aimInputDevice->object().name());
  if (adhocInputDevice) devices->UnSelectInputDeviceByName(adhocInputDevice->object().name());
  if (velocityInputDevice) devices->UnSelectInputDeviceByName(velocityInputDevice->object().name());
}

void ControlScheme::PrepareInputDevices() {
  if (QLDualAxisInputDevice* aim = aimInputDevice.TryGet())
    if (aim->alwaysCalibrateBeforeUse) aim->Calibrate();
  if (QLDualAxisInputDevice* adhoc = adhocInputDevice.TryGet())
    if (adhoc->alwaysCalibrateBeforeUse) adhoc->Calibrate();
}

void ControlScheme::Describe(engine::Type<ControlScheme>& type) {
  type.Field("swapLeftAndRight", &ControlScheme::swapLeftAndRight)
      .Field("alwaysAvailableInEditor", &ControlScheme::alwaysAvailableInEditor)
      .Field("forceNotAvailable", &ControlScheme::forceNotAvailable)
      .Field("excludeFromGame", &ControlScheme::excludeFromGame)
      .Field("displayNameTextData", &ControlScheme::displayNameTextData)
      .Field("ID", &ControlScheme::ID)
      .Field("enumID", &ControlScheme::enumID)
      .Field("requiresHardwareSwap", &ControlScheme::requiresHardwareSwap)
      .Field("isTouchBased", &ControlScheme::isTouchBased)
      .Field("supportedPlatforms", &ControlScheme::supportedPlatforms)
      .Field("aimInputDevice", &ControlScheme::aimInputDevice)
      .Field("aimSensitivity", &ControlScheme::aimSensitivity)
      .Field("allowAimSensitityAdjustment", &ControlScheme::allowAimSensitityAdjustment)
      .Field("minAimSensitivity", &ControlScheme::minAimSensitivity)
      .Field("maxAimSensitivty", &ControlScheme::maxAimSensitivty)
      .Field("adhocInputDevice", &ControlScheme::adhocInputDevice)
      .Field("adhocSensitivity", &ControlScheme::adhocSensitivity)
      .Field("allowAdhocSensitityAdjustment", &ControlScheme::allowAdhocSensitityAdjustment)
      .Field("minAdhocSensitivity", &ControlScheme::minAdhocSensitivity)
      .Field("maxAdhocSensitivty", &ControlScheme::maxAdhocSensitivty)
      .Field("velocityInputDevice", &ControlScheme::velocityInputDevice)
      .Field("velocitySensitivity", &ControlScheme::velocitySensitivity)
      .Field("primaryFireButton", &ControlScheme::primaryFireButton)
      .Field("secondaryFireButton", &ControlScheme::secondaryFireButton)
      .Field("menuInputSource", &ControlScheme::menuInputSource)
      .Field("pauseButton", &ControlScheme::pauseButton)
      .Field("submitButton", &ControlScheme::submitButton)
      .Field("screenShotButton", &ControlScheme::screenShotButton)
      .Field("navigateX", &ControlScheme::navigateX)
      .Field("navigateY", &ControlScheme::navigateY)
      .Field("panX", &ControlScheme::panX)
      .Field("panY", &ControlScheme::panY)
      .Field("scroll", &ControlScheme::scroll)
      .Field("submitKey0", &ControlScheme::submitKey0, "key code")
      .Field("submitKey1", &ControlScheme::submitKey1, "key code")
      .Field("cancelKey0", &ControlScheme::cancelKey0, "key code")
      .Field("cancelKey1", &ControlScheme::cancelKey1, "key code")
      .Field("aimInputDeviceInfoWidget", &ControlScheme::aimInputDeviceInfoWidget)
      .Field("adhocInputDeviceInfoWidget", &ControlScheme::adhocInputDeviceInfoWidget)
      .Field("pauseInfoWidget", &ControlScheme::pauseInfoWidget)
      .Field("controlSchemeConfigWidget", &ControlScheme::controlSchemeConfigWidget)
      .Field("velocityInputDeviceInfoWidget", &ControlScheme::velocityInputDeviceInfoWidget)
      .Field("controlSchemeInfoWidget", &ControlScheme::controlSchemeInfoWidget)
      .Field("iconWidget", &ControlScheme::iconWidget)
      .Operation("EnableControlScheme", &ControlScheme::EnableControlScheme)
      .Operation("DisableControlScheme", &ControlScheme::DisableControlScheme)
      .Operation("PrepareInputDevices", &ControlScheme::PrepareInputDevices);
}
REGISTER_COMPONENT(ControlScheme, engine::Component);

}  // namespace game
