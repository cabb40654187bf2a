/*
 * Keeps the key and pad focus of the scheme row in step with the widgets on show. Creation
 * collects the widgets; a later enable hands over to the base list's UpdateDisplay when the game
 * systems exist, or else links the row and marks the first shown button itself. BeforeShowing
 * drops the question when a scheme was already picked automatically. AfterShowing links and
 * focuses, work that depends on each widget's active state being settled beforehand.
 */
#include "game/frontend/controls/controller_selection_navigation.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_key_navigation.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/controls/control_scheme_widget.h"
#include "game/player/controls/control_manager.h"

namespace game {

void ControllerSelectionNavigation::Describe(engine::Type<ControllerSelectionNavigation>& type) {
  type.Operation("Initialize", &ControllerSelectionNavigation::Initialize)
      .Operation("UpdateKeyNavigation", &ControllerSelectionNavigation::UpdateKeyNavigation)
      .Operation("PickFirstActiveAsSelected",
                 &ControllerSelectionNavigation::PickFirstActiveAsSelected)
      .Operation("PickSchemeInForceAsSelected",
                 &ControllerSelectionNavigation::PickSchemeInForceAsSelected);
}
REGISTER_COMPONENT(ControllerSelectionNavigation, ControlSchemeWidgetList);

void ControllerSelectionNavigation::Initialize() {
  CollectWidgets();
  // An empty list leaves this false, so the next enable collects again.
  m_initialized = !widgets().empty();
}

// Collected at creation, so that the first showing, too, is shown by mode, linked, and opens on
// the scheme in force: a question made on demand is shown only once.
void ControllerSelectionNavigation::OnCreate() { Initialize(); }

void ControllerSelectionNavigation::OnEnable() {
  if (!m_initialized) {
    Initialize();
    return;
  }
  // Without the game systems no scheme can be in force, so the row falls back to its first shown
  // button.
  if (GameSystems::instance) {
    UpdateDisplay();
  } else {
    UpdateKeyNavigation();
    PickFirstActiveAsSelected();
  }
}

bool ControllerSelectionNavigation::BeforeShowing() {
  // A manager that is not ready yet counts as none, and the question is still shown.
  game::ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  if (controls && controls->AutomaticControlSchemeSelectionWasSuccessful()) {
    HideAll();
    return false;
  }
  return true;
}

void ControllerSelectionNavigation::AfterShowing() {
  Reposition();
  UpdateKeyNavigation();
  PickSchemeInForceAsSelected();
}

void ControllerSelectionNavigation::UpdateKeyNavigation() {
  // Links go between the buttons shown, so that no arrow leads to a hidden scheme.
  std::vector<engine::UIKeyNavigation*> shown;
  for (const engine::Ref<ControlSchemeWidget>& widget : widgets())
    if (widget && widget->object().activeSelf())
      if (engine::UIKeyNavigation* keys = widget->object().GetComponent<engine::UIKeyNavigation>())
        shown.push_back(keys);
  // Both ends get an empty reference, so the row does not wrap. With three widgets and the middle
  // one hidden, shown holds two: the first's onRight becomes the third, and the third's onLeft the
  // first.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->onLeft = i > 0 ? engine::Ref<engine::SceneObject>(&shown[i - 1]->object())
                             : engine::Ref<engine::SceneObject>();
    shown[i]->onRight = i + 1 < shown.size()
                            ? engine::Ref<engine::SceneObject>(&shown[i + 1]->object())
                            : engine::Ref<engine::SceneObject>();
  }
}

void ControllerSelectionNavigation::PickFirstActiveAsSelected() {
  bool picked = false;
  for (const engine::Ref<ControlSchemeWidget>& widget : widgets()) {
    if (!widget) continue;
    engine::UIKeyNavigation* keys = widget->object().GetComponent<engine::UIKeyNavigation>();
    if (!keys) continue;
    // Written to each widget that has keys, so a mark left from an earlier showing is cleared once
    // another button comes first.
    const bool first = !picked && widget->object().activeSelf();
    keys->startsSelected = first;
    picked = picked || first;
  }
}

void ControllerSelectionNavigation::PickSchemeInForceAsSelected() {
  ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  ControlScheme* inForce = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  engine::UIKeyNavigation* chosen = nullptr;
  engine::UIKeyNavigation* first = nullptr;
  for (const engine::Ref<ControlSchemeWidget>& widget : widgets()) {
    if (!widget || !widget->object().activeSelf()) continue;
    engine::UIKeyNavigation* keys = widget->object().GetComponent<engine::UIKeyNavigation>();
    if (!keys) continue;
    if (!first) first = keys;
    // The scheme in force counts only if its button is shown and it is available; otherwise first,
    // remembered in the same pass, takes its place.
    if (!chosen && inForce && widget->controlSchemeID == inForce->enumID && inForce->available())
      chosen = keys;
  }
  if (!chosen) chosen = first;
  // With no button on show, the old marks and the focus stay as they are.
  if (!chosen) return;
  // The question opens on the controls already in force, so that confirming keeps them.
  for (const engine::Ref<ControlSchemeWidget>& widget : widgets())
    if (widget)
      if (engine::UIKeyNavigation* keys = widget->object().GetComponent<engine::UIKeyNavigation>())
        keys->startsSelected = keys == chosen;
  // The mark is set even off screen; the focus moves only to an active object.
  if (chosen->object().active()) engine::UiEventSystem::Get().SetSelected(&chosen->object());
}

}  // namespace game
