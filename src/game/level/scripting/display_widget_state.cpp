/*
 * Shows a pooled widget on entering a state and advances the parent state machine when that widget
 * is closed. The derived states differ in how they pick the prefab in `OnEnable`; they hand it to
 * `ShowWidget`, and the shared `Update` then watches the instance. `SendChangeState` is the single
 * way out and works once per component, whether called by the watcher or directly. Leaving the
 * state returns a widget that is still active to the pool.
 */
#include "game/level/scripting/display_widget_state.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

void WidgetStateBase::Describe(engine::Type<WidgetStateBase>&) {}
REGISTER_COMPONENT(WidgetStateBase, engine::Component);

void WidgetStateBase::OnCreate() { _stateMachine = GetComponentInParent<GameObjectStateMachine>(); }

bool WidgetStateBase::ShowWidget(engine::SceneObject& prefab) {
  GUIElementFactory* factory = GUISystem::GUIElementFactory();
  if (!factory) return false;
  _instantiatedObject = factory->CreatePooled(prefab);
  if (engine::SceneObject* widget = _instantiatedObject.TryGet(); widget && !widget->activeSelf())
    widget->SetActive(true);
  // Set even if the factory gave no object; `Update` then finds no widget and moves the machine on
  // instead of waiting for one.
  _instantiatedPrefab = true;
  return true;
}

// Until a widget has been requested, an empty reference means nothing was shown yet; after that it
// means the widget is gone and counts as closed.
void WidgetStateBase::Update() {
  if (!_instantiatedPrefab || _sentChangeState) return;
  const engine::SceneObject* widget = _instantiatedObject.TryGet();
  if (!widget || WidgetClosed(*widget)) SendChangeState();
}

void WidgetStateBase::SendChangeState() {
  if (_sentChangeState) return;
  // Raised before the machine is called, so a call that comes back here during the change returns
  // at once.
  _sentChangeState = true;
  if (GameObjectStateMachine* machine = _stateMachine.TryGet()) machine->ChangeState();
}

// The reference is dropped first in every case. A widget already switched off is not handed back
// from here, only one still active.
void WidgetStateBase::OnDisable() {
  engine::SceneObject* widget = _instantiatedObject.TryGet();
  _instantiatedObject = {};
  if (!widget || !widget->activeSelf()) return;
  if (GUIElementFactory* factory = GUISystem::GUIElementFactory()) factory->DestroyPooled(widget);
}

void DisplayWidgetState::Describe(engine::Type<DisplayWidgetState>& type) {
  type.Field("widgetPrefab", &DisplayWidgetState::widgetPrefab, "the widget to show");
}
REGISTER_COMPONENT(DisplayWidgetState, WidgetStateBase);

void DisplayWidgetState::OnEnable() {
  if (!widgetPrefab) {
    engine::log::Error("DisplayWidgetState, no widget prefab set{}", object().name());
    return;
  }
  ShowWidget(*widgetPrefab);
}

void DisplaySelectControlSchemeWidgetState::Describe(
    engine::Type<DisplaySelectControlSchemeWidgetState>& type) {
  type.Field("widgetPrefab", &DisplaySelectControlSchemeWidgetState::widgetPrefab,
             "the selection widget");
}
REGISTER_COMPONENT(DisplaySelectControlSchemeWidgetState, WidgetStateBase);

void DisplaySelectControlSchemeWidgetState::OnEnable() {
  const ControlManager* controls = ControlManager::instance.TryGet();
  // A choice needs a control manager, automatic selection turned off and at least two schemes:
  // with one supported scheme, 1 > 1 is false and the state is passed over.
  const bool playerChooses = controls && !controls->useAutomaticControlSchemeSelection &&
                             controls->SupportedControlSchemes().size() > 1;
  // The tests run left to right, so the widget is requested only when there is a choice to make.
  // If the GUI factory is absent, `ShowWidget` returns false and the machine moves on as well.
  if (widgetPrefab && playerChooses && ShowWidget(*widgetPrefab)) return;
  SendChangeState();
}

void DisplayControlSchemeInfoState::Describe(engine::Type<DisplayControlSchemeInfoState>& type) {
  type.Field("widgetToDisplay", &DisplayControlSchemeInfoState::widgetToDisplay,
             "which of the selected scheme's info widgets");
}
REGISTER_COMPONENT(DisplayControlSchemeInfoState, WidgetStateBase);

void DisplayControlSchemeInfoState::OnEnable() {
  const ControlManager* controls = ControlManager::instance.TryGet();
  const ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (!scheme) return;
  // Indexed by the value of `InfoWidgetTypes`, so the order here must match that enum: `AdhocInfo`
  // is 2 and picks the third entry, `PauseInfo` is 4 and picks the last. A new enum value needs an
  // entry at the same position.
  const engine::Ref<engine::SceneObject>* widgets[] = {
      &scheme->controlSchemeInfoWidget, &scheme->aimInputDeviceInfoWidget,
      &scheme->adhocInputDeviceInfoWidget, &scheme->velocityInputDeviceInfoWidget,
      &scheme->pauseInfoWidget};
  engine::SceneObject* prefab = widgets[static_cast<int>(widgetToDisplay)]->TryGet();
  if (!prefab) {
    engine::log::Error("DisplayControlSchemeInfoState, no info widget set for: {}",
                       engine::EnumName(scheme->enumID));
    return;
  }
  ShowWidget(*prefab);
}

}  // namespace game
