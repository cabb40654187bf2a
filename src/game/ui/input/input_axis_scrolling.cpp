/*
 * Scrolls the list on its own object by the menu axis each frame, unless the selected scheme is a
 * touch one. Without a control manager or a scheme it still scrolls, on whatever ReadMenuAxis
 * falls back to.
 */
#include "game/ui/input/input_axis_scrolling.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/schemes/control_scheme.h"
#include "game/ui/input/input_axis_click.h"

namespace game {

namespace {
// Deflection up to and including this is ignored. It is not subtracted from the rest, so scrolling
// sets in at about a quarter of full speed.
constexpr float kDeadZone = 0.25f;
}

void InputAxisScrolling::Describe(engine::Type<InputAxisScrolling>& type) {
  type.Field("reverseDirection", &InputAxisScrolling::reverseDirection)
      .Field("speed", &InputAxisScrolling::speed, "units a second at full deflection")
      .Field("inputAxisName", &InputAxisScrolling::inputAxisName)
      .Field("m_axis", &InputAxisScrolling::m_axis);
}
REGISTER_COMPONENT(InputAxisScrolling, engine::Component);

void InputAxisScrolling::Update() {
  ControlManager* controls = GameSystems::isReady ? GameSystems::ControlManager() : nullptr;
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (scheme && scheme->isTouchBased) return;
  input_ = ReadMenuAxis(inputAxisName, input_);
  auto* view = object().GetComponent<engine::UIScrollView>();
  if (!view || std::abs(input_) <= kDeadZone) return;
  float value = reverseDirection ? -input_ : input_;
  // Unscaled time keeps the list moving while the game's time is stopped. At speed 2, half
  // deflection and a frame of 0.02 seconds, the step is 0.02.
  view->Scroll(speed * engine::Time::unscaledFrameTime() * value);
}

}  // namespace game
