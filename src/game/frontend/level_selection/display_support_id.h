#pragma once

// The player's support id on the options screen, to quote when asking for help.

#include "engine/scene/component.h"

namespace game {

class DisplaySupportId : public engine::Component {
 public:
  static void Describe(engine::Type<DisplaySupportId>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
