#pragma once

// Makes the button on its object a "back to the list" button of the options panel above it,
// whatever its click list held.

#include "engine/scene/component.h"

namespace game {

class BindSettingsPanelFunctionSelectionButton : public engine::Component {
 public:
  static void Describe(engine::Type<BindSettingsPanelFunctionSelectionButton>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
