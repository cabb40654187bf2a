/*
 * Picks a control scheme for the platform from an ordered list, and picks again when input devices
 * change. OnCreate chooses the list and switches the component off, so selection begins once
 * something enables it. The first pick waits for the device manager to be ready; later ones come
 * from the device-change event and are held back during play. Both go through
 * SelectFirstAvailable, and the outcome is kept in automaticControlSchemeSelectionWasSuccesful.
 */
#include "game/player/schemes/automatic_control_scheme_selector.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/input_device_manager.h"
#include "game/player/devices/engine_input_assistant.h"

namespace game {
namespace {

// A level is being played: pads coming and going then must not change the scheme.
bool InPlay() {
  // Both must hold: the game has a level loaded, and that level is running. A missing manager
  // counts as not in play.
  GameManager* game = GameSystems::GameManager();
  if (!game || game->gameState != GameManager::GameState::LevelLoaded) return false;
  LevelManager* level = LevelSystems::LevelManager();
  return level && level->levelState == LevelState::Ingame;
}

InputDeviceManager* Devices() {
  // Falls back to the manager's own instance while the game systems do not offer one.
  if (InputDeviceManager* manager = GameSystems::InputDeviceManager()) return manager;
  return InputDeviceManager::instance.TryGet();
}

}  // namespace

std::vector<ControlSchemeID> AutomaticControlSchemeSelector::GetListForCurrentPlatform() const {
  GameSystems* systems = GameSystems::instance.TryGet();
  // Without game systems the platform counts as Standalone.
  switch (systems ? systems->currentPlatform : Platform::Standalone) {
    case Platform::editor:
      return editor;
    case Platform::iOS:
      return iOS;
    case Platform::tvOS:
      return tvOS;
    case Platform::Standalone:
      return standalone;
    case Platform::AndroidMobile:
      return androidMobile;
  }
  // Reached by a platform value with no case above; the empty list then makes selection fail
  // without an error message.
  return {};
}

void AutomaticControlSchemeSelector::OnCreate() {
  m_controlSchemeList = GetListForCurrentPlatform();
  SetEnabled(false);
}

void AutomaticControlSchemeSelector::OnEnable() {
  // The component can be enabled more than once, and the flag keeps the handler from being added
  // twice.
  if (!subscribed_) {
    EngineInputAssistant::OnEngineInputDevicesChanged.Add(
        this, &AutomaticControlSchemeSelector::OnEngineInputDevicesChanged);
    subscribed_ = true;
  }
  StartRoutine(FirstSelection());
}

engine::Routine AutomaticControlSchemeSelector::FirstSelection() {
  co_await engine::Until([] {
    // Looked up afresh on each check, since the manager may not exist yet when the wait begins.
    InputDeviceManager* devices = Devices();
    return devices && devices->isReady();
  });
  automaticControlSchemeSelectionWasSuccesful =
      AnyControlsDefinedForCurrentPlatform() && SelectFirstAvailable(m_controlSchemeList);
}

void AutomaticControlSchemeSelector::OnEngineInputDevicesChanged() {
  // During play the active scheme is left alone, but the flag still turns false because no
  // selection was made.
  if (!AnyControlsDefinedForCurrentPlatform() || InPlay()) {
    automaticControlSchemeSelectionWasSuccesful = false;
    return;
  }
  automaticControlSchemeSelectionWasSuccesful = SelectFirstAvailable(m_controlSchemeList);
}

bool AutomaticControlSchemeSelector::SelectFirstAvailable(
    const std::vector<ControlSchemeID>& list) {
  ControlManager* manager = ControlManager::instance.TryGet();
  if (manager) {
    // List order is priority: if the first of three schemes is unavailable and the second is
    // available, the second is selected and the third is not checked.
    for (ControlSchemeID id : list) {
      if (!manager->CheckIfControlSchemeIsAvailable(id)) continue;
      manager->SelectControlScheme(id);
      engine::log::Info("AutomaticControlSchemeSelector Selected: {}", engine::EnumName(id));
      return true;
    }
  }
  // A filled list fails loudly, also when there is no control manager; an empty one just returns
  // false.
  if (!list.empty()) engine::log::Error("AutomaticControlSchemeSelector Failed");
  return false;
}

void AutomaticControlSchemeSelector::RefactorToNewList() {
  // Running the operation again leaves an existing configuration untouched.
  if (!newTestControlSchemeSelectionConfig.empty()) return;
  // A phone list left empty gives no default to move: the first scheme id stands in.
  const ControlSchemeID fallback = ControlSchemeID{};
  newTestControlSchemeSelectionConfig.emplace_back(
      Platform::AndroidMobile, androidMobile.empty() ? fallback : androidMobile.front(),
      androidMobile, std::vector<ControlSchemeID>{});
}

void AutomaticControlSchemeSelector::Describe(engine::Type<AutomaticControlSchemeSelector>& type) {
  type.Field("iOS", &AutomaticControlSchemeSelector::iOS)
      .Field("tvOS", &AutomaticControlSchemeSelector::tvOS)
      .Field("editor", &AutomaticControlSchemeSelector::editor)
      .Field("androidMobile", &AutomaticControlSchemeSelector::androidMobile)
      .Field("standalone", &AutomaticControlSchemeSelector::standalone)
      .Operation("RefactorToNewList", &AutomaticControlSchemeSelector::RefactorToNewList);
}
REGISTER_COMPONENT(AutomaticControlSchemeSelector, engine::Component);

}  // namespace game
