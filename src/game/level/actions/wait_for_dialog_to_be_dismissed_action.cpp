/*
 * Polls the dialog once a frame in a routine and goes to Executed on its dismissal or on the
 * time-out. An inactive object only logs an error and leaves the state as it was.
 */
#include "game/level/actions/wait_for_dialog_to_be_dismissed_action.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/frontend/dialogs/dialog_base_class.h"

namespace game {

void WaitForDialogToBeDismissedAction::Describe(
    engine::Type<WaitForDialogToBeDismissedAction>& type) {
  type.Field("dialog", &WaitForDialogToBeDismissedAction::dialog)
      .Field("timeOut", &WaitForDialogToBeDismissedAction::timeOut,
             "game seconds before going on anyway; 0 waits for ever");
}
REGISTER_COMPONENT(WaitForDialogToBeDismissedAction, StateAction);

void WaitForDialogToBeDismissedAction::ResetComponent() {
  state = State::NotStarted;
  if (DialogBaseClass* target = dialog.TryGet()) target->ResetComponent();
}

void WaitForDialogToBeDismissedAction::OnDisable() { isInitialized = false; }

void WaitForDialogToBeDismissedAction::Execute() {
  if (object().active())
    StartRoutine(WaitForDismissal());
  else
    engine::log::Error(
        "WaitForDialogToBeDismissedAction on : {} Requires gameobjects to be enabled",
        object().name());
}

engine::Routine WaitForDialogToBeDismissedAction::WaitForDismissal() {
  ChangeState(State::InProgress);
  float waited = 0;
  bool timedOut = false;
  for (;;) {
    const DialogBaseClass* target = dialog.TryGet();
    // Tested before any waiting, so a dialog already dismissed passes at once. An unset dialog can
    // only end by the time-out.
    if ((target && target->Dismissed()) || timedOut) break;
    if (timeOut != 0) {
      waited += engine::Time::frameTime();
      // Must be exceeded, and is acted on a frame later: with a limit of 1 and frames of 0.5, the
      // third pass sets the flag and the fourth leaves.
      timedOut = waited > timeOut;
    }
    co_await engine::NextFrame();
  }
  ChangeState(State::Executed);
  co_await engine::NextFrame();
}

}  // namespace game
