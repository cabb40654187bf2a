#include "game/player/controls/control_manager.h"

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/ql_button.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/devices/engine_input_assistant.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/progress/player_manager.h"

namespace game {
namespace {

constexpr std::string_view kSelectedSchemeKey = "S_C_S";

Platform CurrentPlatform() {
  GameSystems* systems = GameSystems::instance.TryGet();
  return systems ? systems->currentPlatform : Platform::Standalone;
}

glm::vec2 StickOf(const engine::Ref<QLDualAxisInputDevice>& device) {
  const QLDualAxisInputDevice* stick = device.TryGet();
  return stick ? glm::vec2(stick->inputX, stick->inputY) : glm::vec2(0);
}

}  // namespace

void ControlManager::OnCreate() {
  SubsystemBehaviour::instance = this;
  instance = this;
}

void ControlManager::Start() { StartRoutine(Initialize()); }

engine::Routine ControlManager::Initialize() {
  co_await engine::Until([] {
    EngineInputAssistant* assistant = EngineInputAssistant::instance.TryGet();
    return assistant && assistant->IsReady();
  });
  useAutomaticControlSchemeSelection =
      QLConfig::UseAutomaticControlSchemeSelection(CurrentPlatform());
  PopulateControlSchemes();
  co_await engine::Until([] {
    PlayerManager* players = GameSystems::PlayerManager();
    return players && players->isReady();
  });
  if (!useAutomaticControlSchemeSelection &&
      engine::StoredSettings::Instance().HasKey(kSelectedSchemeKey)) {
    if (!LoadControlSchemeSettings()) UseDefaultSettings();
  } else if (!selectedControlScheme) {
    UseDefaultSettings();
  }
  co_await engine::Until([this] { return static_cast<bool>(selectedControlScheme); });
  selectedControlScheme->EnableControlScheme();
  OnControlManagerUpdated.Raise();
  m_initialized = true;
}

void ControlManager::PopulateControlSchemes() {
  for (ControlScheme* scheme : object().GetComponentsInChildren<ControlScheme>()) {
    if (controlSchemesByEnumID.contains(scheme->enumID)) {
      engine::log::Error("SetupControlSchemes, Duplicate Scheme ID: {} on {}",
                         engine::EnumName(scheme->enumID), scheme->object().name());
      continue;
    }
    if (!SupportedByCurrentPlatform(*scheme) || scheme->excludeFromGame) {
      scheme->object().SetActive(false);
      continue;
    }
    m_controlSchemesSupportedByCurrentPlatform.push_back(scheme->enumID);
    controlSchemesByEnumID.emplace(scheme->enumID, scheme);
    if (!scheme->ID.empty()) controlSchemes.emplace(scheme->ID, scheme);
  }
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

bool ControlManager::SupportedByCurrentPlatform(ControlSchemeID id) const {
  const ControlScheme* scheme = GetControlScheme(id);
  return scheme && SupportedByCurrentPlatform(*scheme);
}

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

std::string ControlManager::ControlSchemeSettingsKey(std::string_view mainKey) const {
  const ControlScheme* scheme = selectedControlScheme.TryGet();
  const ControlSchemeID id = scheme ? scheme->enumID : ControlSchemeID::None;
  return fmt::format("{}_{}", mainKey, engine::EnumName(id));
}

ControlScheme* ControlManager::SelectControlScheme(ControlSchemeID id) {
  ControlScheme* scheme = GetControlScheme(id);
  if (!scheme) {
    engine::log::Warning("SelectControlScheme Error : {} enumID Doesnt Exist",
                         engine::EnumName(id));
    return nullptr;
  }
  if (ControlScheme* current = selectedControlScheme.TryGet()) current->DisableControlScheme();
  selectedControlScheme = scheme;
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

void ControlManager::ChangeSensitityOnCurrentController(float sensitivity) {
  if (QLVehicleController* controller = currentVehicleController.TryGet())
    controller->SetInputSensivity(sensitivity);
}

void ControlManager::UpdateCurrentVehicleControllerSensitivity() {
  ChangeSensitityOnCurrentController(currentVehicleControllerSensitivity);
}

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
  if (!CheckIfControlSchemeIsAvailable(*id)) return false;
  return SelectControlScheme(*id) != nullptr;
}

void ControlManager::UseDefaultSettings() {
  const bool editor = CurrentPlatform() == Platform::editor;
  engine::log::Info("ControllManager UseDefaultSettings {}", editor ? "Editor" : "iOS");
  if (ControlScheme* scheme =
          (editor ? defaultEditorControlScheme : defaultIOSControlScheme).TryGet())
    SelectControlScheme(scheme->enumID);
}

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
      .Operation("UseDefaultSettings", &ControlManager::UseDefaultSettings)
      .Operation("SaveSettings", &ControlManager::SaveSettings);
}
REGISTER_COMPONENT(ControlManager, SubsystemBehaviour);

}  // namespace game
