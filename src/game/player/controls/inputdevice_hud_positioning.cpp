/*
 * Places the anchors that on-screen controls are laid out from, and swaps their sides when the
 * selected control scheme prefers it. Anchors are found or created first; each control manager
 * update then picks the configuration, recomputes side and offset of the primary and ad hoc
 * anchors, and finally has the registered widgets update their positions. Widgets are held by
 * reference and skipped once they are gone.
 */
#include "game/player/controls/inputdevice_hud_positioning.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_input_device_gui.h"
#include "game/ui/layout/custom_ui_anchor.h"
#include "game/ui/screen_manager.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

void InputdeviceHudPositioning::Describe(engine::Type<InputdeviceHudPositioning>& type) {
  type.Field("controlPanelGameObject", &InputdeviceHudPositioning::controlPanelGameObject,
             "the HUD's controls panel")
      .Field("primaryScreenBorderOffset", &InputdeviceHudPositioning::primaryScreenBorderOffset)
      .Field("adhocScreenBorderOffset", &InputdeviceHudPositioning::adhocScreenBorderOffset)
      .Field("positionConfig", &InputdeviceHudPositioning::positionConfig)
      .Field("primaryAnchor", &InputdeviceHudPositioning::primaryAnchor, "leave empty")
      .Field("adhocAnchor", &InputdeviceHudPositioning::adhocAnchor, "leave empty")
      .Field("centerAnchor", &InputdeviceHudPositioning::centerAnchor, "leave empty")
      .Operation("Initialize", &InputdeviceHudPositioning::Initialize)
      .Operation("OnControlManagerUpdated", &InputdeviceHudPositioning::OnControlManagerUpdated);
}
REGISTER_COMPONENT(InputdeviceHudPositioning, engine::Component);

void InputdeviceHudPositioning::OnCreate() {
  instance = this;
  Initialize();
}

void InputdeviceHudPositioning::OnEnable() {
  ControlManager::OnControlManagerUpdated.Add(this,
                                              &InputdeviceHudPositioning::OnControlManagerUpdated);
  // Called directly as well, because an update announced while this component was disabled never
  // reached it.
  OnControlManagerUpdated();
}

void InputdeviceHudPositioning::OnDisable() {
  ControlManager::OnControlManagerUpdated.Remove(
      this, &InputdeviceHudPositioning::OnControlManagerUpdated);
}

// Can be run repeatedly: a placement that already exists is kept, and one that could not be made
// for lack of a panel is tried again.
void InputdeviceHudPositioning::Initialize() {
  instance = this;
  EnsureAnchor(primaryAnchor, "PrimaryAnchor", m_primaryAnchor);
  EnsureAnchor(adhocAnchor, "AdhocAnchor", m_adhocAnchor);
  EnsureAnchor(centerAnchor, "CenterAnchor", m_centerAnchor);
}

// Fills both references for one anchor: the placement object and the anchor component on it. An
// existing placement is never replaced, and an anchor already found is not looked up again.
void InputdeviceHudPositioning::EnsureAnchor(Ref<SceneObject>& placement, const char* name,
                                             Ref<CustomUIAnchor>& anchor) {
  if (SceneObject* existing = placement.TryGet()) {
    // An authored placement is used when it carries its own anchor; without one the layout
    // cannot move it.
    if (!anchor) anchor = existing->GetComponent<CustomUIAnchor>();
    return;
  }
  SceneObject* panel = controlPanelGameObject.TryGet();
  if (!panel) {
    // Made at the scene's root, the anchor would follow no HUD at all.
    engine::log::Error("InputdeviceHudPositioning on {}: no controlPanelGameObject for {}",
                       object().name(), name);
    return;
  }
  SceneObject& created = engine::World::Get().CreateObject(name, panel);
  placement = created;
  anchor = created.AddComponent<CustomUIAnchor>();
}

void InputdeviceHudPositioning::OnControlManagerUpdated() {
  // Until the game systems are ready nothing is moved, so the anchors keep their present values
  // until a later update or enable.
  if (!GameSystems::isReady) return;
  const ControlManager* controls = GameSystems::ControlManager();
  // Without a control manager the layout falls back to primary left, ad hoc right.
  const bool swapped = controls && controls->m_prefersSwappedControllerPositionsForCurrentScheme;
  positionConfig = swapped ? PositionConfigurations::PrimaryRightAdHocLeft
                           : PositionConfigurations::PrimaryLeftAdHocRight;
  // The anchors must be moved before the widgets update, or the widgets would work from the
  // previous layout.
  CalculatePositions();
  UpdateWidgetPositions();
}

// Adds a widget once; registering it again has no effect. Registration does not position the
// widget, which happens at the next UpdateWidgetPositions.
void InputdeviceHudPositioning::RegisterInputDeviceGUIWidget(QLInputDeviceGUI& widget) {
  for (const auto& known : m_inputDeviceGUIWidgets)
    if (known.TryGet() == &widget) return;
  m_inputDeviceGUIWidgets.emplace_back(&widget);
}

void InputdeviceHudPositioning::UpdateWidgetPositions() {
  for (const auto& widget : m_inputDeviceGUIWidgets)
    if (QLInputDeviceGUI* live = widget.TryGet()) live->UpdatePosition();
}

void InputdeviceHudPositioning::CalculatePositions() {
  const ScreenManager* screens = ScreenManager::instance.TryGet();
  // With no screen manager both factors are 1, so the border offsets apply unscaled.
  const glm::vec2 s = screens ? screens->VisibleUIRectResolutionScaling() : glm::vec2(1);
  const float f = screens ? screens->onScreenControllerScaleFactor : 1.0f;
  // The bottom-right anchor takes its y offset negated.
  auto place = [&](const Ref<CustomUIAnchor>& anchor, glm::vec2 border, bool right) {
    CustomUIAnchor* target = anchor.TryGet();
    if (!target) return;
    target->side = right ? CustomUIAnchor::Side::BottomRight : CustomUIAnchor::Side::BottomLeft;
    // Each offset is the border times the resolution scaling times the controller scale. With a
    // border of (100, 50), scaling (2, 2) and factor 0.5, the left side gets (100, 50) and the
    // right side (100, -50); x keeps its sign on both.
    target->viewSpaceAdjustmentOffset.x = s.x * border.x * f;
    target->viewSpaceAdjustmentOffset.y = (right ? -1.0f : 1.0f) * s.y * border.y * f;
  };
  const bool primaryRight = positionConfig == PositionConfigurations::PrimaryRightAdHocLeft;
  place(m_primaryAnchor, primaryScreenBorderOffset, primaryRight);
  // Passing the opposite flag keeps the two anchors on different sides in either configuration.
  // The centre anchor is not moved here.
  place(m_adhocAnchor, adhocScreenBorderOffset, !primaryRight);
}

}  // namespace game
