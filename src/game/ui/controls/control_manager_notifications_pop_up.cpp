/*
 * Announces the selected control scheme in a pop-up on the title screen, or asks for its
 * controller when the scheme is not available. Start and the control manager's update event both
 * lead to DisplayPopUp, which starts Display as a routine. Display waits for the right moment,
 * fills in the labels, plays the tween and at the end notes which scheme is selected.
 * alreadyDisplayed_ lets Start skip a pop-up already asked for, and previouslyDisplayedScheme_
 * lets the event handler skip a scheme already noted.
 */
#include "game/ui/controls/control_manager_notifications_pop_up.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/screen_manager.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

namespace {

// Looked up anew at each use, because the selection may change while Display is waiting; null
// without a control manager or a selection.
ControlScheme* SelectedScheme() {
  ControlManager* controls = ControlManager::instance.TryGet();
  return controls ? controls->selectedControlScheme.TryGet() : nullptr;
}

}  // namespace

void ControlManagerNotificationsPopUp::Describe(
    engine::Type<ControlManagerNotificationsPopUp>& type) {
  type.Field("displayTime", &ControlManagerNotificationsPopUp::displayTime, "real seconds")
      .Field("popUpWidget", &ControlManagerNotificationsPopUp::popUpWidget)
      .Field("headerLabel", &ControlManagerNotificationsPopUp::headerLabel)
      .Field("textLabel", &ControlManagerNotificationsPopUp::textLabel)
      .Operation("DisplayPopUp", &ControlManagerNotificationsPopUp::DisplayPopUp);
}
REGISTER_COMPONENT(ControlManagerNotificationsPopUp, engine::Component);

void ControlManagerNotificationsPopUp::OnCreate() {
  // A pop-up left active in the scene would otherwise be on view before Display has written its
  // labels.
  if (engine::SceneObject* popUp = popUpWidget.TryGet()) popUp->SetActive(false);
}

void ControlManagerNotificationsPopUp::OnEnable() {
  ControlManager::OnControlManagerUpdated.Add(
      this, &ControlManagerNotificationsPopUp::OnControlManagerUpdated);
}

void ControlManagerNotificationsPopUp::OnDisable() {
  // The routines are stopped below, so Display will not reach its own hiding step and the pop-up
  // is put away here.
  if (engine::SceneObject* popUp = popUpWidget.TryGet()) popUp->SetActive(false);
  ControlManager::OnControlManagerUpdated.Remove(
      this, &ControlManagerNotificationsPopUp::OnControlManagerUpdated);
  StopAllRoutines();
}

void ControlManagerNotificationsPopUp::Start() {
  // An update event can arrive before Start and ask for the pop-up first; the flag prevents a
  // second request.
  if (!alreadyDisplayed_) DisplayPopUp();
}

void ControlManagerNotificationsPopUp::DisplayPopUp() {
  alreadyDisplayed_ = true;
  if (object().active()) StartRoutine(Display());
}

void ControlManagerNotificationsPopUp::OnControlManagerUpdated() {
  ControlScheme* scheme = SelectedScheme();
  if (scheme && scheme->enumID != previouslyDisplayedScheme_) DisplayPopUp();
}

void ControlManagerNotificationsPopUp::Write(const std::string& header,
                                             const ControlScheme& scheme) {
  if (engine::UILabel* label = headerLabel.TryGet()) label->SetText(header);
  if (engine::UILabel* label = textLabel.TryGet()) label->SetText(scheme.DisplayName());
}

void ControlManagerNotificationsPopUp::PlayTween(bool forward) {
  engine::SceneObject* popUp = popUpWidget.TryGet();
  auto* controller = popUp ? popUp->GetComponent<UITweenController>() : nullptr;
  if (!controller) return;
  if (forward)
    controller->PlayForward();
  else
    controller->PlayReverse();
}

engine::Routine ControlManagerNotificationsPopUp::Display() {
  co_await engine::Until([] { return GameSystems::isReady; });
  co_await engine::Until([] {
    ScreenManager* screens = ScreenManager::instance.TryGet();
    return screens && screens->currentScreenType == ScreenManager::ScreenTypes::Title &&
           !screens->screenChangeInProgress;
  });
  // Read only after the waits, so the pop-up names the scheme selected when the title screen is
  // ready, not the one at the request.
  ControlScheme* scheme = SelectedScheme();
  engine::SceneObject* popUp = popUpWidget.TryGet();
  if (!scheme || !popUp) co_return;
  alreadyDisplayed_ = false;
  bool available = scheme->available();
  Write(available ? QLWidgetUtils::FirstLine("Controls_SelectedController", "Selected Controller")
                  : QLWidgetUtils::FirstLine("Controls_PleaseConnectController",
                                             "Please Connect Controller"),
        *scheme);
  popUp->SetActive(true);
  PlayTween(true);
  if (available) {
    co_await engine::RealSeconds(displayTime);
    PlayTween(false);
    // The second wait leaves the reverse tween time to play before the object is switched off: a
    // displayTime of 3 keeps the pop-up active for about 6 real seconds in all.
    co_await engine::RealSeconds(displayTime);
  } else {
    // The request to connect has no time limit; it ends when the selected scheme becomes
    // available, an available one is selected instead, or nothing is selected any more.
    co_await engine::Until([] {
      ControlScheme* selected = SelectedScheme();
      return !selected || selected->available();
    });
    PlayTween(false);
  }
  // Resolved again, as the pop-up object may have gone during the waits.
  if (engine::SceneObject* shown = popUpWidget.TryGet()) shown->SetActive(false);
  alreadyDisplayed_ = true;
  // From here on OnControlManagerUpdated ignores updates that leave this scheme selected.
  if (ControlScheme* selected = SelectedScheme()) previouslyDisplayedScheme_ = selected->enumID;
}

}  // namespace game
