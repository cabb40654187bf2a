#pragma once

// Marks a widget of the control pane as belonging to one control scheme, so that the scheme
// lists can show it or hide it by what the device supports or has connected.

#include "engine/scene/component.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

class ControlSchemeWidget : public engine::Component {
 public:
  ControlSchemeID controlSchemeID = ControlSchemeID::None;

  static void Describe(engine::Type<ControlSchemeWidget>& type);
};

}  // namespace game
