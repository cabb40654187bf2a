/*
 * Sets up the menus' shared input settings in two parts. Start applies the device switches for the
 * platform at once, as they need only the GUI system or the default. The axes and keys come from
 * the control scheme, so they wait in a routine until the game systems are ready and are then
 * copied again at each control manager update. The two parts write different fields, so neither
 * undoes the other.
 */
#include "game/ui/input/ui_camera_event_source_configurator.h"

#include <algorithm>

#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/gui_system.h"

namespace game {

void EventSourceConfiguration::Describe(engine::Type<EventSourceConfiguration>& type) {
  type.Field("platformName", &EventSourceConfiguration::platformName)
      .Field("platform", &EventSourceConfiguration::platform)
      .Field("mouse", &EventSourceConfiguration::mouse)
      .Field("keyboard", &EventSourceConfiguration::keyboard)
      .Field("touch", &EventSourceConfiguration::touch)
      .Field("controller", &EventSourceConfiguration::controller);
}
REGISTER_RECORD(EventSourceConfiguration);

void UICameraEventSourceConfigurator::Describe(
    engine::Type<UICameraEventSourceConfigurator>& type) {
  type.Field("defaultConfiguration", &UICameraEventSourceConfigurator::defaultConfiguration,
             "for platforms without an entry")
      .Field("configurations", &UICameraEventSourceConfigurator::configurations,
             "per platform; the first entry of a platform wins");
}
REGISTER_COMPONENT(UICameraEventSourceConfigurator, engine::Component);

// Without a GUI system the platform is unknown, so the default is applied directly and the list is
// not searched.
void UICameraEventSourceConfigurator::Start() {
  if (GUISystem* gui = GUISystem::instance.TryGet()) {
    currentPlatform = gui->currentPlatform;
    Apply(ConfigurationFor(currentPlatform));
  } else {
    Apply(defaultConfiguration);
  }
  StartRoutine(BindControlsWhenReady());
}

// Returns a reference into this component, valid only while the list is left unchanged. If entries
// 1 and 3 name the same platform, entry 1 is returned; an empty list gives the default.
const EventSourceConfiguration& UICameraEventSourceConfigurator::ConfigurationFor(
    Platform platform) const {
  auto found = std::find_if(
      configurations.begin(), configurations.end(),
      [platform](const EventSourceConfiguration& entry) { return entry.platform == platform; });
  return found == configurations.end() ? defaultConfiguration : *found;
}

// Writes to the event system's own settings, so the choice holds for all menus that it serves.
void UICameraEventSourceConfigurator::Apply(const EventSourceConfiguration& configuration) {
  engine::UiInputSettings& settings = engine::UiEventSystem::Get().settings;
  settings.mouse = configuration.mouse;
  settings.keyboard = configuration.keyboard;
  settings.touch = configuration.touch;
  settings.controller = configuration.controller;
  engine::log::Info("EventSourceConfiguration applied {}", configuration.platformName);
}

engine::Routine UICameraEventSourceConfigurator::BindControlsWhenReady() {
  co_await engine::Until([] { return GameSystems::isReady; });
  // Kept for the rest of the component's life, as the scheme may change in any menu.
  ControlManager::OnControlManagerUpdated.Add(this, &UICameraEventSourceConfigurator::BindControls);
  // Called once by hand, since the scheme may have been selected before the listener was added,
  // and no further update need follow.
  BindControls();
}

// Runs at each control manager update. With no scheme selected it leaves the earlier bindings in
// place rather than clearing them.
void UICameraEventSourceConfigurator::BindControls() {
  ControlManager* controls = GameSystems::ControlManager();
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (!scheme) return;
  engine::UiInputSettings& settings = engine::UiEventSystem::Get().settings;
  settings.horizontalAxis = scheme->navigateX;
  settings.verticalAxis = scheme->navigateY;
  settings.scrollAxis = scheme->scroll;
  // The scheme's key numbers are converted without a check, so they must follow the numbering of
  // the engine's key codes. Submit and cancel have two keys each, and both are copied so that none
  // is left over from the previous scheme.
  settings.submitKey = static_cast<engine::KeyCode>(scheme->submitKey0);
  settings.submitKey2 = static_cast<engine::KeyCode>(scheme->submitKey1);
  settings.cancelKey = static_cast<engine::KeyCode>(scheme->cancelKey0);
  settings.cancelKey2 = static_cast<engine::KeyCode>(scheme->cancelKey1);
}

}  // namespace game
