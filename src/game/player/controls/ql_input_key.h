#pragma once

// A button held through one key of the keyboard.

#include <string>

#include "game/player/controls/ql_button.h"

namespace game {

class QLInputKey : public QLButton {
 public:
  /// A key code as content writes it: a lower-case character or a special key's number.
  int keyCode = 0;
  std::string displayName = "Not Set";

  static void Describe(engine::Type<QLInputKey>& type);

 protected:
  void Update() override;
};

}  // namespace game
