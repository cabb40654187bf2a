/*
 * Swaps two optional groups by whether a control scheme is available. Both stay hidden until
 * Initialize, tried from Update each frame, finds the scheme in the control manager. From then on
 * Update compares availability with the state and changes the groups only when the two disagree.
 * Close buttons below the widget are also tied to the settings panel above it.
 */
#include "game/frontend/controls/control_scheme_config_widget.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_button.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/options/settings_panel_v2.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/hud/ql_gui_element.h"

namespace game {

namespace {
constexpr const char* kCloseOperation = "DisplayFunctionSelection";

// Finds the word anywhere in the name and in any case, so "CloseButton" and "btn_CLOSE" both
// match. The lambda takes an unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool NamedClose(const std::string& name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("close") != std::string::npos;
}

void Show(const engine::Ref<QLGUIElement>& group, bool visible, bool tween) {
  if (group) group->SetVisibility(visible, tween, 0);
}
}  // namespace

void ControlSchemeConfigWidget::Describe(engine::Type<ControlSchemeConfigWidget>& type) {
  type.Field("controlSchemeID", &ControlSchemeConfigWidget::controlSchemeID)
      .Field("configWidgetsGroup", &ControlSchemeConfigWidget::configWidgetsGroup, "optional")
      .Field("notAvailableGroup", &ControlSchemeConfigWidget::notAvailableGroup, "optional")
      .Operation("DisplayNothing", &ControlSchemeConfigWidget::DisplayNothing);
}
REGISTER_COMPONENT(ControlSchemeConfigWidget, engine::Component);

void ControlSchemeConfigWidget::OnCreate() { DisplayNothing(); }

// Once initialized, the last display is kept when the widget is enabled again, and Update corrects
// it if availability has changed meanwhile.
void ControlSchemeConfigWidget::OnEnable() {
  if (!m_initialized) DisplayNothing();
}

void ControlSchemeConfigWidget::Update() {
  if (!m_initialized) {
    Initialize();
    return;
  }
  const bool available = CheckIfAvailable();
  // Testing the state keeps a tween from being started every frame. If the devices go missing
  // while the state is Available, only the next line acts, and it acts once, since it leaves the
  // state at NotAvailable.
  if (available && state != State::Available) DisplayAvailableWidgets(true);
  if (!available && state != State::NotAvailable) DisplayNotAvailable(true);
}

void ControlSchemeConfigWidget::BindCloseButtons() {
  SettingsPanelV2* panel = object().GetComponentInParent<SettingsPanelV2>();
  if (!panel) return;
  engine::Ref<engine::SceneObject> target(&panel->object());
  // Initialize may come here on many frames before it finds the scheme, so Find keeps a button
  // from getting the same call twice.
  for (engine::UIButton* button : object().GetComponentsInChildren<engine::UIButton>(true))
    if (NamedClose(button->object().name()) && !button->onClick.Find(target, kCloseOperation))
      button->onClick.Add(target, kCloseOperation);
}

void ControlSchemeConfigWidget::Initialize() {
  // Done ahead of the early returns, so the close buttons are tied even while the game systems are
  // not ready.
  BindCloseButtons();
  if (!GameSystems::isReady) return;
  game::ControlManager* controls = GameSystems::ControlManager();
  ControlScheme* scheme = controls ? controls->GetControlScheme(controlSchemeID) : nullptr;
  if (!scheme) return;  // tried again next frame
  _controlScheme = *scheme;
  m_initialized = true;
  // The first display appears without a tween; later changes use one.
  if (CheckIfAvailable())
    DisplayAvailableWidgets(false);
  else
    DisplayNotAvailable(false);
}

bool ControlSchemeConfigWidget::CheckIfAvailable() const {
  // An empty scheme reference also counts as not available.
  return _controlScheme && _controlScheme->available();
}

void ControlSchemeConfigWidget::DisplayNothing() {
  Show(configWidgetsGroup, false, false);
  Show(notAvailableGroup, false, false);
  state = State::Nothing;
}

void ControlSchemeConfigWidget::DisplayAvailableWidgets(bool tween) {
  Show(notAvailableGroup, false, tween);
  Show(configWidgetsGroup, true, tween);
  state = State::Available;
}

void ControlSchemeConfigWidget::DisplayNotAvailable(bool tween) {
  Show(configWidgetsGroup, false, tween);
  Show(notAvailableGroup, true, tween);
  state = State::NotAvailable;
}

}  // namespace game
