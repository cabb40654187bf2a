/*
 * Maps scheme names to settings widgets and swaps the visible one when the selected scheme
 * changes. Initialize builds the map and hides every widget it finds, and has to find at least one
 * before anything can be displayed. While enabled, the component listens to the control manager's
 * update event; ControlsUpdated filters out events that leave the scheme alone, and
 * DisplayWidgetForSelectedControlScheme hides the old widget, then looks up the new one.
 */
#include "game/frontend/controls/display_control_scheme_config.h"

#include "engine/scene/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/controls/control_scheme_config_widget.h"
#include "game/player/controls/control_manager.h"

namespace game {

void DisplayControlSchemeConfig::Describe(engine::Type<DisplayControlSchemeConfig>& type) {
  type.Operation("Initialize", &DisplayControlSchemeConfig::Initialize)
      .Operation("DisplayWidgetForSelectedControlScheme",
                 &DisplayControlSchemeConfig::DisplayWidgetForSelectedControlScheme);
}
REGISTER_COMPONENT(DisplayControlSchemeConfig, engine::Component);

void DisplayControlSchemeConfig::OnCreate() { Initialize(); }

void DisplayControlSchemeConfig::Initialize() {
  engine::log::Info("DisplayControlSchemeConfig Initialize on : {}", object().name());
  // Emptied first, since Initialize is also a described operation and can run again.
  m_configWidgets.clear();
  for (ControlSchemeConfigWidget* widget :
       object().GetComponentsInChildren<ControlSchemeConfigWidget>(true)) {
    const std::string name(engine::EnumName(widget->controlSchemeID));
    // The first widget found for a scheme wins; a later one with the same ID is hidden below and
    // stays out of the map.
    if (m_configWidgets.count(name)) {
      engine::log::Warning("DisplayControlSchemeConfig Initialize widget: {} is a duplicate", name);
    } else {
      m_configWidgets[name] = *widget;
      engine::log::Info("DisplayControlSchemeConfig Initialize on : {} Adding widget: for {}",
                        object().name(), name);
    }
    widget->object().SetActive(false);
  }
  m_initialized = !m_configWidgets.empty();
}

void DisplayControlSchemeConfig::OnEnable() {
  // Paired with the Remove in OnDisable: a disabled pane hears no events, and the display call
  // below catches up with a scheme chosen meanwhile.
  game::ControlManager::OnControlManagerUpdated.Add(this,
                                                    &DisplayControlSchemeConfig::ControlsUpdated);
  if (m_initialized)
    DisplayWidgetForSelectedControlScheme();
  else
    Initialize();
}

void DisplayControlSchemeConfig::OnDisable() {
  game::ControlManager::OnControlManagerUpdated.Remove(
      this, &DisplayControlSchemeConfig::ControlsUpdated);
}

void DisplayControlSchemeConfig::ControlsUpdated() {
  // A slider step or a preference raises the event too; swapping the widget then would end the
  // drag and lose the focus, so only a change of scheme swaps it.
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  // The activeSelf test matters: a failed lookup hides the old widget but keeps this reference, so
  // going back to its scheme must show it again.
  ControlSchemeConfigWidget* current = m_currentWidget.TryGet();
  if (current && current->object().activeSelf() && controls && controls->selectedControlScheme &&
      controls->selectedControlScheme->enumID == current->controlSchemeID)
    return;
  DisplayWidgetForSelectedControlScheme();
}

void DisplayControlSchemeConfig::DisplayWidgetForSelectedControlScheme() {
  if (!m_initialized) return;
  // Hidden before the checks that can fail, so a scheme without a widget leaves the area empty
  // rather than showing another scheme's settings.
  if (ControlSchemeConfigWidget* current = m_currentWidget.TryGet())
    current->object().SetActive(false);
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  if (!controls || !controls->selectedControlScheme) {
    engine::log::Warning("DisplayControlSchemeConfig: Selected ControlScheme!");
    return;
  }
  const std::string name(engine::EnumName(controls->selectedControlScheme->enumID));
  engine::log::Info("DisplayControlSchemeConfig: Will displaywidget for: {}", name);
  auto found = m_configWidgets.find(name);
  if (found == m_configWidgets.end()) {
    engine::log::Warning("DisplayControlSchemeConfig: No Widget for control scheme: {}", name);
    return;
  }
  ControlSchemeConfigWidget* widget = found->second.TryGet();
  if (!widget) {
    engine::log::Error("DisplayControlSchemeConfig: for fail as widget in dict was null: {}", name);
    return;
  }
  widget->object().SetActive(true);
  m_currentWidget = *widget;
}

}  // namespace game
