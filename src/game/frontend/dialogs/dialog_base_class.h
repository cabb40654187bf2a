#pragma once

// The base of the front end's dialogs: closed once dismissed, until it is reset.

#include "engine/scene/component.h"
#include "game/frontend/dialogs/i_dialog.h"

namespace game {

class DialogBaseClass : public engine::Component, public IDialog {
 public:
  bool Dismissed() const override { return m_dismissed; }
  void Dismiss() override { m_dismissed = true; }
  void ResetComponent() override { m_dismissed = false; }

  static void Describe(engine::Type<DialogBaseClass>& type);

 private:
  bool m_dismissed = false;
};

}  // namespace game
