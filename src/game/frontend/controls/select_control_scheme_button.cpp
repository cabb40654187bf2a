/*
 * Ties one button to one control scheme and passes a click, or a fresh press of submit, to the
 * control manager. OnEnable binds the scheme named by controlSchemeID, or switches the button off
 * where the platform does not support it. The manager's update event redraws the selected look,
 * while Update polls availability and submit each frame. Both inputs end in OnClick, which selects
 * the scheme and then runs DestroyPooledOnClick if the object has one.
 */
#include "game/frontend/controls/select_control_scheme_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/hud/destroy_pooled_on_click.h"

namespace game {

namespace {
game::ControlManager* Controls() {
  return GameSystems::instance ? GameSystems::ControlManager() : nullptr;
}

void Switch(const engine::Ref<engine::SceneObject>& look, bool on) {
  // Acts only on a difference, as update events also come when the selection has not changed.
  if (look && look->activeSelf() != on) look->SetActive(on);
}
}  // namespace

void SelectControlSchemeButton::Describe(engine::Type<SelectControlSchemeButton>& type) {
  type.Field("nameLabel", &SelectControlSchemeButton::nameLabel)
      .Field("selectedSprite", &SelectControlSchemeButton::selectedSprite, "optional")
      .Field("unselectedSprite", &SelectControlSchemeButton::unselectedSprite, "optional")
      .Field("unAvailableWidget", &SelectControlSchemeButton::unAvailableWidget,
             "optional; shown while the scheme's devices are missing")
      .Operation("OnClick", &SelectControlSchemeButton::OnClick)
      .Operation("UpdateWidget", &SelectControlSchemeButton::UpdateWidget);
}
REGISTER_COMPONENT(SelectControlSchemeButton, ControlSchemeWidget);

void SelectControlSchemeButton::OnEnable() {
  m_standalone = !GameSystems::instance;
  // Counts submit as already down, so the press that opened the pop-up cannot confirm it: while
  // held it gives no new press; after a release the next one does.
  submitWasDown_ = true;
  if (DestroyPooledOnClick* release = object().GetComponent<DestroyPooledOnClick>())
    m_destroyPooledOnClick = *release;
  if (!m_standalone) {
    game::ControlManager* controls = Controls();
    if (controls && controls->SupportedByCurrentPlatform(controlSchemeID)) {
      BindControlScheme();
      UpdateWidget();
    } else {
      // Returning here also leaves the button without a subscription to the update event.
      object().SetActive(false);
      return;
    }
  }
  game::ControlManager::OnControlManagerUpdated.Add(this, &SelectControlSchemeButton::UpdateWidget);
}

void SelectControlSchemeButton::OnDisable() {
  game::ControlManager::OnControlManagerUpdated.Remove(this,
                                                       &SelectControlSchemeButton::UpdateWidget);
}

void SelectControlSchemeButton::BindControlScheme() {
  game::ControlManager* controls = Controls();
  ControlScheme* scheme = controls ? controls->GetControlScheme(controlSchemeID) : nullptr;
  m_assignedControlScheme = engine::Ref<ControlScheme>(scheme);
  if (scheme && nameLabel) nameLabel->SetText(scheme->DisplayName());
}

void SelectControlSchemeButton::UpdateWidget() {
  game::ControlManager* controls = Controls();
  // Compared by object, not by ID; an unbound button counts as unselected even when no scheme is
  // selected.
  const bool selected =
      controls && m_assignedControlScheme &&
      controls->selectedControlScheme.TryGet() == m_assignedControlScheme.TryGet();
  Switch(selectedSprite, selected);
  Switch(unselectedSprite, !selected);
}

void SelectControlSchemeButton::Update() {
  if (m_standalone) return;
  ControlScheme* scheme = m_assignedControlScheme.TryGet();
  // A missing scheme shows this widget just as an unavailable one does.
  if (unAvailableWidget) unAvailableWidget->SetAlpha(scheme && scheme->available() ? 0.0f : 1.0f);
  game::ControlManager* controls = Controls();
  const bool submitDown = controls && controls->IsSubmitPressed();
  const bool newPress = submitDown && !submitWasDown_;
  // Stored before the returns below, so each frame compares with the one before.
  submitWasDown_ = submitDown;
  // A new press implies a manager, since submitDown is false without one, so controls needs no
  // further null check.
  if (!newPress || !controls->selectedControlScheme ||
      controls->selectedControlScheme->enumID != controlSchemeID)
    return;
  // Submit belongs to whichever other widget has the key focus.
  engine::SceneObject* focus = engine::UiEventSystem::Get().selected();
  if (!focus || focus == &object()) OnClick();
}

void SelectControlSchemeButton::OnClick() {
  engine::log::Info("Select Control Scheme Button Click:{}", object().name());
  ControlScheme* scheme = m_assignedControlScheme.TryGet();
  // A click on an unavailable scheme ends here, so the pop-up stays open for another choice.
  if (m_standalone || !scheme || !scheme->available()) return;
  engine::log::Info("SelectControlSchemeButton OnClick:{}", object().name());
  if (game::ControlManager* controls = Controls()) controls->SelectControlScheme(scheme->enumID);
  if (m_destroyPooledOnClick) m_destroyPooledOnClick->ExecuteDestroy();
}

}  // namespace game
