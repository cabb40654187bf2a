#pragma once

// Keeps a HUD element (a help arrow, a label) on the selected scheme's aim or adhoc stick, or
// on one half of a two-part stick.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class CompositeUIJoystick;

class MatchPositionWithOnScreenController : public engine::Component {
 public:
  enum class ControllerPositionToMatch { Primary = 0, Adhoc = 1 };
  enum class SubControllerPositionToMatch { None = 0, CompositeInputX = 1, CompositeInputY = 2 };

  ControllerPositionToMatch controllerPositionToMatch = ControllerPositionToMatch::Primary;
  SubControllerPositionToMatch subControllerPositionToMatch = SubControllerPositionToMatch::None;
  engine::Ref<CompositeUIJoystick> m_compositeUIJoystick;

  static void Describe(engine::Type<MatchPositionWithOnScreenController>& type);

 protected:
  void Update() override;
};

ENUM_NAMES(MatchPositionWithOnScreenController::ControllerPositionToMatch, Primary, Adhoc);
ENUM_NAMES(MatchPositionWithOnScreenController::SubControllerPositionToMatch, None, CompositeInputX,
           CompositeInputY);

}  // namespace game
