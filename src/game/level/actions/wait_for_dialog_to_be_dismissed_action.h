#pragma once

// An action that is ready once a dialog has been dismissed, or once `timeOut` seconds have
// passed without that (0: no limit). Resetting it makes the dialog dismissable again.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class DialogBaseClass;

class WaitForDialogToBeDismissedAction : public StateAction {
 public:
  engine::Ref<DialogBaseClass> dialog;
  float timeOut = 0;  ///< Game seconds before the action goes on anyway; 0 waits for ever.

  void ResetComponent() override;
  void Execute() override;

  static void Describe(engine::Type<WaitForDialogToBeDismissedAction>& type);

 protected:
  void OnDisable() override;

 private:
  engine::Routine WaitForDismissal();
};

}  // namespace game
