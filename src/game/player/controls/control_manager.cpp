/*
 * Brings up the player's controls in stages, then keeps control scheme, vehicle controller and
 * preferences in step. The Initialize routine waits in turn for the input assistant, the player
 * manager, the player and an initialized vehicle, and selects a scheme on the way. Preferences
 * live in the player manager under keys that end in the selected scheme's name, so a scheme has to
 * be chosen before they are read. Until `m_initialized` is set at the routine's end, the handlers
 * for vehicle and settings changes do nothing. Listeners learn of changes through
 * `OnControlManagerUpdated`.
 */
#include "game/player/controls/control_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/math/number_text.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/ql_button.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/devices/engine_input_assistant.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/player_script.h"
#include "game/player/schemes/automatic_control_scheme_selector.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/services/backend/remote_config.h"
#include "game/services/i_backend_service.h"

namespace game {
namespace {

// These strings are the stored keys, so changing one cuts players off from their saved values. The
// invert, swap and sensitivity keys normally get the scheme's name appended; found bare, they are
// moved by UpgradePlayerSettings.
constexpr std::string_view kSelectedSchemeKey = "S_C_S";
constexpr std::string_view kInvertKey = "I_V_A";
constexpr std::string_view kSwapKey = "S_C_P";
constexpr std::string_view kSensitivityKey = "C_S";
constexpr float kDefaultSensitivity = 0.5f;

// Can be null while neither the registry nor the class has an instance, so callers check the
// result.
PlayerManager* Players() {
  if (PlayerManager* players = GameSystems::PlayerManager()) return players;
  return PlayerManager::instance.TryGet();
}

bool HasSetting(std::string_view key) {
  const PlayerManager* players = Players();
  return players && players->HasPlayerSettingForKey(std::string(key));
}

// Without a player manager the result is an empty string, which ReadBool and ReadNumber both take
// as no value.
std::string Setting(std::string_view key) {
  PlayerManager* players = Players();
  return players ? players->GetPlayerSettingsForKey(std::string(key)) : std::string();
}

void StoreSetting(std::string_view key, const std::string& value) {
  if (PlayerManager* players = Players())
    players->UpdatePlayerSettingsForKeyValue(std::string(key), value);
}

// "True" or "False" in any letter case; anything else is unreadable and counts as absent.
std::optional<bool> ReadBool(const std::string& text) {
  std::string lower = text;
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::optional<float> ReadNumber(const std::string& text) {
  return text.empty() ? std::nullopt : engine::ParseFloat(text);
}

// Null when no backend service is registered; FetchPlayerSettings then falls back on its built-in
// defaults.
const RemoteConfig* Remote() {
  if (!DependencyLocator::Has<IBackendService>()) return nullptr;
  const IBackendService* backend = DependencyLocator::Get<IBackendService>();
  return backend ? &backend->RemoteConfiguration() : nullptr;
}

// Without a GameSystems instance the platform counts as Standalone, which affects both the schemes
// kept by PopulateControlSchemes and the default chosen.
Platform CurrentPlatform() {
  GameSystems* systems = GameSystems::instance.TryGet();
  return systems ? systems->currentPlatform : Platform::Standalone;
}

// A missing device reads as a centred stick, so GetMenuInput can compare two devices without
// checking either.
glm::vec2 StickOf(const engine::Ref<QLDualAxisInputDevice>& device) {
  const QLDualAxisInputDevice* stick = device.TryGet();
  return stick ? glm::vec2(stick->inputX, stick->inputY) : glm::vec2(0);
}

}  // namespace

void ControlManager::OnCreate() {
  SubsystemBehaviour::instance = this;
  instance = this;
  // The selector is optional: its users in this class test the reference first.
  m_automaticControlSchemeSelector = GetComponent<AutomaticControlSchemeSelector>();
}

bool ControlManager::AutomaticControlSchemeSelectionWasSuccessful() const {
  const AutomaticControlSchemeSelector* selector = m_automaticControlSchemeSelector.TryGet();
  return selector && selector->automaticControlSchemeSelectionWasSuccesful;
}

// The player may not exist yet; Initialize then finds it later and subscribes in its turn. The
// settings event is static and needs no instance.
void ControlManager::OnEnable() {
  m_player = PlayerScript::instance;
  if (PlayerScript* player = m_player.TryGet())
    player->OnPlayerVehicleChange.Add(this, &ControlManager::OnPlayerVehicleChange);
  PlayerManager::OnPlayerSettingsUpdated.Add(this, &ControlManager::OnPlayerSettingsUpdated);
}

void ControlManager::OnDisable() {
  // `m_player` may be the player that Initialize found after enabling, so the handler is removed
  // from that one.
  if (PlayerScript* player = m_player.TryGet())
    player->OnPlayerVehicleChange.Remove(this, &ControlManager::OnPlayerVehicleChange);
  PlayerManager::OnPlayerSettingsUpdated.Remove(this, &ControlManager::OnPlayerSettingsUpdated);
}

// Before initialization is done the change can be ignored, because Initialize takes both steps
// itself. The reference comes first, since UpdateVehicleController reads `m_currentPlayerVehicle`.
void ControlManager::OnPlayerVehicleChange() {
  if (!m_initialized) return;
  UpdateCurrentVehicleReference();
  UpdateVehicleController();
}

void ControlManager::Start() { StartRoutine(Initialize()); }

// The order matters: schemes are collected before one is selected, a scheme is selected before
// preferences are fetched, because their keys contain its name, and preferences are fetched before
// UpdateVehicleController hands the sensitivity to the controller.
engine::Routine ControlManager::Initialize() {
  co_await engine::Until([] {
    EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet();
    return assistant && assistant->IsReady();
  });
  useAutomaticControlSchemeSelection =
      QLConfig::UseAutomaticControlSchemeSelection(CurrentPlatform());
  if (AutomaticControlSchemeSelector* selector = m_automaticControlSchemeSelector.TryGet()) {
    selector->usingAutomaticControlSchemeSelection = useAutomaticControlSchemeSelection;
    selector->SetEnabled(useAutomaticControlSchemeSelection);
  }
  // Has to come before any selection, as SelectControlScheme looks schemes up in the maps filled
  // here.
  PopulateControlSchemes();
  // The player manager's own instance serves where no start-up chain binds the registry (a
  // scene opened on its own); in the game it is ready only after the binding anyway.
  co_await engine::Until([] {
    PlayerManager* players = Players();
    return players && players->isReady();
  });
  // A saved choice counts only without automatic selection. If it cannot be read or is not
  // available now, the default takes its place, not the connected controller. Without a usable
  // saved choice, a scheme that is already selected is left alone.
  if (!useAutomaticControlSchemeSelection &&
      engine::StoredSettings::Instance().HasKey(kSelectedSchemeKey)) {
    if (!LoadControlSchemeSettings()) UseDefaultSettings();
  } else if (!selectedControlScheme) {
    // Nothing saved: a first launch. A controller in hand wins over the default, which would
    // leave it dead in every level but the one that asks for the controls.
    if (useAutomaticControlSchemeSelection || !UseConnectedController()) UseDefaultSettings();
  }
  // Asks for the instance again at each poll, since the player can appear after OnEnable has run.
  co_await engine::Until([this] {
    if (!m_player) m_player = PlayerScript::instance;
    if (m_player) return true;
    engine::log::Info("ControlMangaer Initialize Waiting for player");
    return false;
  });
  // Once: when the player was there as the manager was enabled, it is listened to already.
  if (PlayerScript* player = m_player.TryGet()) {
    player->OnPlayerVehicleChange.Remove(this, &ControlManager::OnPlayerVehicleChange);
    player->OnPlayerVehicleChange.Add(this, &ControlManager::OnPlayerVehicleChange);
  }
  co_await engine::Until([this] {
    if (m_player && m_player->currentVehicle) return true;
    engine::log::Info("ControlMangaer Initialize Waiting for player vehicle");
    return false;
  });
  UpdateCurrentVehicleReference();
  co_await engine::Until(
      [this] { return m_currentPlayerVehicle && m_currentPlayerVehicle->initialized; });
  // Selection can come up empty, for instance when the default scheme is not set or not supported
  // on this platform. The steps below dereference the scheme, so the routine waits until one is
  // chosen.
  co_await engine::Until([this] { return static_cast<bool>(selectedControlScheme); });
  // SelectControlScheme also enables the scheme, possibly before player and vehicle were there, so
  // EnableControlScheme must tolerate being called twice in a row.
  selectedControlScheme->EnableControlScheme();
  OnControlManagerUpdated.Raise();
  co_await engine::Until([] {
    PlayerManager* players = Players();
    return players && players->isReady();
  });
  // Comes before the fetch, so that values moved to the scheme's own keys are the ones read.
  if (NeedsPlayerSettingsUpgrade()) UpgradePlayerSettings();
  co_await engine::NextFrame();
  FetchPlayerSettings();
  UpdateVehicleController();
  // Set last, so that events arriving during the waits above do not act on a scheme, vehicle or
  // sensitivity that is not settled yet.
  m_initialized = true;
}

void ControlManager::UpdateCurrentVehicleReference() {
  PlayerScript* player = m_player.TryGet();
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  PlayerVehicle* helicopter = vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr;
  // A failed lookup keeps the previous reference instead of clearing it.
  if (!helicopter) {
    engine::log::Error(
        "ControlManager Cirtical Error in UpdateCurrentVehicleReference No Vehicle Found");
    return;
  }
  m_currentPlayerVehicle = helicopter;
}

// Copies the controller names and the current controller from the vehicle, so it has to run again
// after a change of vehicle or controller.
void ControlManager::UpdateVehicleController() {
  PlayerVehicle* vehicle = m_currentPlayerVehicle.TryGet();
  if (!vehicle) {
    engine::log::Error("ControlManager : UpdateVehicleController() no _currentPlayerVehicle set");
    return;
  }
  // A vehicle without controllers leaves the previous list and controller in place and raises no
  // event.
  if (vehicle->_vehicleControllers.empty()) return;
  controllersOnCurrentVehicle.clear();
  for (const auto& [name, controller] : vehicle->_vehicleControllersDict)
    controllersOnCurrentVehicle.push_back(name);
  currentVehicleController = vehicle->currentVehicleController;
  if (QLVehicleController* controller = currentVehicleController.TryGet()) {
    currentVehicleControllerName = controller->name();
    // The sensitivity is a preference of the scheme, not of the controller, so a controller that
    // has just become current needs it handed over.
    controller->SetInputSensivity(currentVehicleControllerSensitivity);
  }
  OnControlManagerUpdated.Raise();
}

// Each value is resolved in the same order: the player's stored setting, then the remote
// configuration, then a built-in default. This fills the fields only; passing the sensitivity to
// the controller is left to the caller.
void ControlManager::FetchPlayerSettings() {
  const RemoteConfig* remote = Remote();
  auto flag = [&](std::string_view mainKey, std::string_view remoteKey) {
    const std::string key = ControlSchemeSettingsKey(mainKey);
    // Text that ReadBool rejects counts as absent: with "yes" stored, the remote flag decides, and
    // without a backend the result is false.
    if (std::optional<bool> stored = HasSetting(key) ? ReadBool(Setting(key)) : std::nullopt)
      return *stored;
    return remote && remote->GetBool(ControlSchemeSettingsKey(remoteKey), false);
  };
  m_PrefersInvertedYAxisForCurrentScheme = flag(kInvertKey, "INVERT_VERTICAL_AXIS");
  m_prefersSwappedControllerPositionsForCurrentScheme =
      flag(kSwapKey, "SWAPPED_CONTROLLER_POSITIONS");
  const std::string key = ControlSchemeSettingsKey(kSensitivityKey);
  // The optional is tested, not the number, so a stored 0 is kept. Stored text such as "abc" gives
  // no number, and without a backend the result is then 0.5.
  std::optional<float> stored = HasSetting(key) ? ReadNumber(Setting(key)) : std::nullopt;
  currentVehicleControllerSensitivity =
      stored ? *stored
             : (remote ? remote->GetFloat(ControlSchemeSettingsKey("CONTROLLER_SENSITIVITY"),
                                          kDefaultSensitivity)
                       : kDefaultSensitivity);
}

// Stores the preference for the scheme selected at this moment; other schemes keep theirs. The
// text has to be one that ReadBool accepts.
void ControlManager::SetPlayerPreferenceForInvertedYAxis(bool inverted) {
  m_PrefersInvertedYAxisForCurrentScheme = inverted;
  StoreSetting(InvertYAxisSettinsgKey(), inverted ? "True" : "False");
  OnControlManagerUpdated.Raise();
}

void ControlManager::SetPlayerPreferenceForSwappedControllerPositions(bool swapped) {
  m_prefersSwappedControllerPositionsForCurrentScheme = swapped;
  StoreSetting(SwapControllerPositionsSettinsgKey(), swapped ? "True" : "False");
  OnControlManagerUpdated.Raise();
}

// Does not touch the controller in use. The new value reaches it through
// UpdateCurrentVehicleControllerSensitivity, a settings update or the next
// UpdateVehicleController.
void ControlManager::SetPlayerPreferenceForControllerSensitivty(float sensitivity) {
  currentVehicleControllerSensitivity = sensitivity;
  StoreSetting(ControllerSensitivtySettinsgKey(), engine::FormatFloat(sensitivity));
  OnControlManagerUpdated.Raise();
}

bool ControlManager::HasControlSchemeSettingsForKey(std::string_view mainKey,
                                                    ControlSchemeID) const {
  return HasSetting(ControlSchemeSettingsKey(mainKey));
}

float ControlManager::GetSensitivitySetttingFor(SensitivityType type, ControlSchemeID) const {
  std::string_view mainKey;
  switch (type) {
    case SensitivityType::Controller:
      mainKey = kSensitivityKey;
      break;
    case SensitivityType::Aim:
      mainKey = "C_S_AIM";
      break;
    case SensitivityType::Adhoc:
      mainKey = "C_S_ADHOC";
      break;
    // A value cast from outside the enumeration ends here instead of reading a setting under an
    // empty main key.
    default:
      throw std::out_of_range("type");
  }
  // A missing or unreadable value gives 0; the remote configuration and `kDefaultSensitivity` are
  // not consulted here.
  return ReadNumber(Setting(ControlSchemeSettingsKey(mainKey))).value_or(0);
}

// A key without a scheme's name marks a setting that has not been moved yet.
bool ControlManager::NeedsPlayerSettingsUpgrade() const {
  return HasSetting(kInvertKey) || HasSetting(kSwapKey) || HasSetting(kSensitivityKey);
}

// Moves each bare setting to the selected scheme by way of its setter, so "True" under the bare
// invert key ends up under that key plus an underscore and the scheme's name. The new value is
// stored before the bare key is deleted.
void ControlManager::UpgradePlayerSettings() {
  engine::log::Info("Upgrading Player Settings");
  PlayerManager* players = Players();
  if (!players) return;
  if (HasSetting(kInvertKey)) {
    if (std::optional<bool> inverted = ReadBool(Setting(kInvertKey)))
      SetPlayerPreferenceForInvertedYAxis(*inverted);
    // Deleted even if the text was unreadable; otherwise NeedsPlayerSettingsUpgrade would stay
    // true and the upgrade would run at every start.
    players->DeleteSettingsKey(std::string(kInvertKey));
  }
  if (HasSetting(kSwapKey)) {
    if (std::optional<bool> swapped = ReadBool(Setting(kSwapKey)))
      SetPlayerPreferenceForSwappedControllerPositions(*swapped);
    players->DeleteSettingsKey(std::string(kSwapKey));
  }
  if (HasSetting(kSensitivityKey)) {
    if (std::optional<float> value = ReadNumber(Setting(kSensitivityKey)))
      SetPlayerPreferenceForControllerSensitivty(*value);
    players->DeleteSettingsKey(std::string(kSensitivityKey));
  }
}

// Reads everything back after a change in the player's settings. Before initialization no scheme
// may be selected, and the keys would then carry the name of ControlSchemeID::None.
void ControlManager::OnPlayerSettingsUpdated() {
  if (!m_initialized) return;
  FetchPlayerSettings();
  ChangeSensitityOnCurrentController(currentVehicleControllerSensitivity);
  OnControlManagerUpdated.Raise();
}

// The vehicle makes the switch, and the update then reads back which controller is current instead
// of assuming that the requested one was taken.
void ControlManager::SelectControllerByName(const std::string& controllerName) {
  if (PlayerVehicle* vehicle = m_currentPlayerVehicle.TryGet())
    vehicle->SelectVehicleController(controllerName);
  UpdateVehicleController();
}

// Asking for the list refreshes it first, which can raise `OnControlManagerUpdated`; a listener to
// that event that called this method would set the event off again.
std::vector<std::string> ControlManager::GetControllerNameList() {
  UpdateVehicleController();
  return controllersOnCurrentVehicle;
}

void ControlManager::PopulateControlSchemes() {
  for (ControlScheme* scheme : object().GetComponentsInChildren<ControlScheme>()) {
    // The first scheme kept under an id wins. Schemes turned down below are not entered in the
    // map, so a later one with the same id, made for this platform, can still take the place.
    if (controlSchemesByEnumID.contains(scheme->enumID)) {
      engine::log::Error("SetupControlSchemes, Duplicate Scheme ID: {} on {}",
                         engine::EnumName(scheme->enumID), scheme->object().name());
      continue;
    }
    if (!SupportedByCurrentPlatform(*scheme) || scheme->excludeFromGame) {
      // Switched off and left out of both maps, so that neither SelectControlScheme overload can
      // find it.
      scheme->object().SetActive(false);
      continue;
    }
    m_controlSchemesSupportedByCurrentPlatform.push_back(scheme->enumID);
    controlSchemesByEnumID.emplace(scheme->enumID, scheme);
    // A scheme without a text ID can still be selected by its enumeration value, but
    // GetListOfControlSchemes, which walks this map, does not return it.
    if (!scheme->ID.empty()) controlSchemes.emplace(scheme->ID, scheme);
  }
  // Ready here means that schemes can be looked up. Whether one is selected and a vehicle is bound
  // is told by `m_initialized`, much later.
  SetIsReady(true);
}

ControlScheme* ControlManager::GetControlScheme(ControlSchemeID id) const {
  auto found = controlSchemesByEnumID.find(id);
  return found == controlSchemesByEnumID.end() ? nullptr : found->second.TryGet();
}

bool ControlManager::SupportedByCurrentPlatform(const ControlScheme& scheme) const {
  const Platform platform = CurrentPlatform();
  return std::find(scheme.supportedPlatforms.begin(), scheme.supportedPlatforms.end(), platform) !=
         scheme.supportedPlatforms.end();
}

// An id that PopulateControlSchemes left out gives false, just like an unknown one.
bool ControlManager::SupportedByCurrentPlatform(ControlSchemeID id) const {
  const ControlScheme* scheme = GetControlScheme(id);
  return scheme && SupportedByCurrentPlatform(*scheme);
}

// Support depends on the platform list, while available() is asked of the scheme anew at each
// call, so the answer can change during play.
bool ControlManager::CheckIfControlSchemeIsAvailable(ControlSchemeID id) const {
  ControlScheme* scheme = GetControlScheme(id);
  return scheme && SupportedByCurrentPlatform(*scheme) && scheme->available();
}

std::vector<ControlSchemeID> ControlManager::SupportedControlSchemes() const {
  return m_controlSchemesSupportedByCurrentPlatform;
}

std::vector<ControlScheme*> ControlManager::GetListOfControlSchemes() const {
  std::vector<ControlScheme*> schemes;
  for (const auto& [id, scheme] : controlSchemes)
    if (ControlScheme* live = scheme.TryGet()) schemes.push_back(live);
  return schemes;
}

// The caller names the button as a pointer to a ControlScheme member, so the queries below share
// one set of checks: with no scheme selected or no button assigned, the answer is not pressed.
bool ControlManager::Pressed(engine::Ref<QLButton> ControlScheme::*button) const {
  const ControlScheme* scheme = selectedControlScheme.TryGet();
  const QLButton* pressed = scheme ? (scheme->*button).TryGet() : nullptr;
  return pressed && pressed->IsPressed();
}

bool ControlManager::IsSubmitPressed() const { return Pressed(&ControlScheme::submitButton); }
bool ControlManager::IsPausePressed() const { return Pressed(&ControlScheme::pauseButton); }
bool ControlManager::IsTakeScreenShotPressed() const {
  return Pressed(&ControlScheme::screenShotButton);
}
bool ControlManager::IsPrimaryFireButtonPressed() const {
  return Pressed(&ControlScheme::primaryFireButton);
}
bool ControlManager::IsSecondaryFireButtonPressed() const {
  return Pressed(&ControlScheme::secondaryFireButton);
}

glm::vec2 ControlManager::GetMenuInput() const {
  const ControlScheme* scheme = selectedControlScheme.TryGet();
  if (!scheme) return glm::vec2(0);
  const glm::vec2 primary = StickOf(scheme->aimInputDevice);
  const glm::vec2 adhoc = StickOf(scheme->adhocInputDevice);
  switch (scheme->menuInputSource) {
    case MenuInputSource::Both:
      // The stick pushed further wins, and squared lengths are enough to compare. A primary of
      // (0.6, 0) gives 0.36 against 0.25 for an adhoc of (0.3, 0.4), so primary is returned. A tie
      // goes to adhoc.
      return glm::dot(primary, primary) > glm::dot(adhoc, adhoc) ? primary : adhoc;
    case MenuInputSource::Primary:
      return primary;
    case MenuInputSource::Adhoc:
      return adhoc;
    case MenuInputSource::NavigationAxis:
      if (!engine::Input::Exists()) return glm::vec2(0);
      return {engine::Input::Get().GetAxis(scheme->navigateX),
              engine::Input::Get().GetAxis(scheme->navigateY)};
    case MenuInputSource::None:
      break;
  }
  return glm::vec2(0);
}

// Each axis is tested on its own, so the dead zone is a square: with a threshold of 0.5, a stick
// at (0.4, 0.4) does not count although its length is about 0.57.
bool ControlManager::IsRecievingAimInput(float threshold) const {
  const ControlScheme* scheme = selectedControlScheme.TryGet();
  if (!scheme || !scheme->aimInputDevice) return false;
  const glm::vec2 stick = StickOf(scheme->aimInputDevice);
  return std::fabs(stick.x) > threshold || std::fabs(stick.y) > threshold;
}

bool ControlManager::IsRecievingAdhocInput(float threshold) const {
  const ControlScheme* scheme = selectedControlScheme.TryGet();
  if (!scheme || !scheme->adhocInputDevice) return false;
  const glm::vec2 stick = StickOf(scheme->adhocInputDevice);
  return std::fabs(stick.x) > threshold || std::fabs(stick.y) > threshold;
}

// The enumerator's name becomes part of the stored key, so renaming a scheme's enumerator cuts off
// the preferences saved for it. With no scheme selected, the name of None is used.
std::string ControlManager::ControlSchemeSettingsKey(std::string_view mainKey) const {
  const ControlScheme* scheme = selectedControlScheme.TryGet();
  const ControlSchemeID id = scheme ? scheme->enumID : ControlSchemeID::None;
  return fmt::format("{}_{}", mainKey, engine::EnumName(id));
}

// The other ways of choosing a scheme in this class end here. An unknown id returns null and
// leaves the current scheme selected and enabled.
ControlScheme* ControlManager::SelectControlScheme(ControlSchemeID id) {
  ControlScheme* scheme = GetControlScheme(id);
  if (!scheme) {
    engine::log::Warning("SelectControlScheme Error : {} enumID Doesnt Exist",
                         engine::EnumName(id));
    return nullptr;
  }
  // The old scheme is disabled before the new one is enabled, so the two do not overlap. Selecting
  // the current scheme again disables and re-enables it.
  if (ControlScheme* current = selectedControlScheme.TryGet()) current->DisableControlScheme();
  selectedControlScheme = scheme;
  // This saves defaults as well as the player's own choices, so without automatic selection the
  // next launch finds a saved key and no longer looks for a connected controller.
  SaveSettings();
  scheme->EnableControlScheme();
  OnControlManagerUpdated.Raise();
  return scheme;
}

ControlScheme* ControlManager::SelectControlScheme(const std::string& schemeID) {
  auto found = controlSchemes.find(schemeID);
  if (found == controlSchemes.end() || !found->second) {
    engine::log::Error("SelectControlScheme Error : {} Doesnt Exist", schemeID);
    return nullptr;
  }
  return SelectControlScheme(found->second->enumID);
}

// Affects the controller only; the stored preference and `currentVehicleControllerSensitivity`
// stay as they are.
void ControlManager::ChangeSensitityOnCurrentController(float sensitivity) {
  if (QLVehicleController* controller = currentVehicleController.TryGet())
    controller->SetInputSensivity(sensitivity);
}

void ControlManager::UpdateCurrentVehicleControllerSensitivity() {
  ChangeSensitityOnCurrentController(currentVehicleControllerSensitivity);
}

// A false result tells Initialize to fall back on the default scheme.
bool ControlManager::LoadControlSchemeSettings() {
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  if (!settings.HasKey(kSelectedSchemeKey)) {
    engine::log::Warning("ControlManager: Could not find a saved control Scheme in player prefs");
    return false;
  }
  // An exact name only: the enumeration's names are case-sensitive here.
  const std::optional<ControlSchemeID> id =
      engine::ParseEnum<ControlSchemeID>(settings.GetString(kSelectedSchemeKey));
  if (!id) {
    engine::log::Warning(
        "ControlManager LoadControlSchemeSettings: Could not find selected control Scheme in "
        "player prefs");
    return false;
  }
  // SelectControlScheme does not ask whether a scheme is available, so a saved one that cannot be
  // used now has to be turned down here.
  if (!CheckIfControlSchemeIsAvailable(*id)) return false;
  return SelectControlScheme(*id) != nullptr;
}

// Platforms other than the editor share the iOS default. Selection goes by id, so a default that
// PopulateControlSchemes left out leads to a warning and no change.
void ControlManager::UseDefaultSettings() {
  const bool editor = CurrentPlatform() == Platform::editor;
  engine::log::Info("ControllManager UseDefaultSettings {}", editor ? "Editor" : "iOS");
  if (ControlScheme* scheme =
          (editor ? defaultEditorControlScheme : defaultIOSControlScheme).TryGet())
    SelectControlScheme(scheme->enumID);
}

// False when no such scheme is set or it is not available now, which lets Initialize go on to the
// default.
bool ControlManager::UseConnectedController() {
  const ControlScheme* scheme = connectedControllerControlScheme.TryGet();
  if (!scheme || !CheckIfControlSchemeIsAvailable(scheme->enumID)) return false;
  engine::log::Info("ControllManager takes up the connected controller {}",
                    engine::EnumName(scheme->enumID));
  return SelectControlScheme(scheme->enumID) != nullptr;
}

// Writes the choice to the stored settings, from which LoadControlSchemeSettings reads it back,
// and also to the player's settings when the registry has a player manager. The enumerator's exact
// name is written, because loading parses it with regard to case.
void ControlManager::SaveSettings() {
  const ControlScheme* scheme = selectedControlScheme.TryGet();
  if (!scheme) return;
  const std::string name(engine::EnumName(scheme->enumID));
  engine::StoredSettings::Instance().SetString(kSelectedSchemeKey, name);
  if (PlayerManager* players = GameSystems::PlayerManager())
    players->UpdatePlayerSettingsForKeyValue(std::string(kSelectedSchemeKey), name);
}

void ControlManager::Describe(engine::Type<ControlManager>& type) {
  type.Field("defaultIOSControlScheme", &ControlManager::defaultIOSControlScheme)
      .Field("defaultEditorControlScheme", &ControlManager::defaultEditorControlScheme)
      .Field("connectedControllerControlScheme", &ControlManager::connectedControllerControlScheme)
      .Operation("UseDefaultSettings", &ControlManager::UseDefaultSettings)
      .Operation("SaveSettings", &ControlManager::SaveSettings);
}
REGISTER_COMPONENT(ControlManager, SubsystemBehaviour);

}  // namespace game
