#include "tools/playtest/flight_hands.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "game/player/controls/control_manager.h"
#include "game/player/devices/ql_mouse_joystick.h"
#include "game/player/schemes/control_scheme.h"

#include "tools/playtest/cockpit.h"
#include "tools/playtest/virtual_devices.h"

namespace playtest {

namespace {
constexpr int kReturn = 13;
constexpr int kRightArrow = 0x4000004F;  // SDL's keycodes of the arrows
constexpr int kDownArrow = 0x40000051;
constexpr int kLeftArrow = 0x40000050;
constexpr int kUpArrow = 0x40000052;
constexpr int kFaster = 'w';
constexpr int kSlower = 's';
constexpr int kFireButton = 0;  // the left mouse button
// The dead zone of the helicopter's own stick reading, beyond the pad's.
constexpr float kFlightDeadZone = 0.2f;
// How far the speed stick goes for faster or slower.
constexpr float kSpeedStick = 0.9f;
}  // namespace

bool FlightHands::FromName(const std::string& name, Device& device) {
  if (name == "keys") {
    device = Device::KeysAndMouse;
    return true;
  }
  if (name == "pad") {
    device = Device::Pad;
    return true;
  }
  return false;
}

void FlightHands::Steer(VirtualDevices& hands, glm::vec2 viewport) {
  const glm::vec2 clamped = glm::clamp(viewport, glm::vec2(0), glm::vec2(1));
  if (!onPad()) {
    hands.MouseAt(clamped);
    return;
  }
  // The same place of the view asks for the same turn as the mouse: the mouse's sideways reach
  // is widened by the view's shape, so the stick's is too.
  glm::vec2 wanted = (clamped - glm::vec2(0.5f)) * 2.0f;
  wanted.x *= static_cast<float>(Cockpit::kViewWidth) / Cockpit::kViewHeight;
  wanted = glm::clamp(wanted, glm::vec2(-1), glm::vec2(1));
  // A small push does nothing: the stick is pushed past its dead zones, as a player learns to,
  // so that the turn asked for is the turn made. The helicopter reads each axis with its own dead
  // zone, the pad the stick as a whole.
  glm::vec2 axes(0);
  for (int i = 0; i < 2; ++i) {
    if (wanted[i] != 0)
      axes[i] =
          std::copysign(kFlightDeadZone + (1 - kFlightDeadZone) * std::abs(wanted[i]), wanted[i]);
  }
  const float length = glm::length(axes);
  if (length <= 0) {
    hands.PadAxisValue(VirtualDevices::PadAxis::LeftX, 0);
    hands.PadAxisValue(VirtualDevices::PadAxis::LeftY, 0);
    return;
  }
  const float reach = std::min(length, 1.0f);
  const glm::vec2 stick =
      axes / length * (engine::Input::kStickDeadZone + (1 - engine::Input::kStickDeadZone) * reach);
  hands.PadAxisValue(VirtualDevices::PadAxis::LeftX, stick.x);
  hands.PadAxisValue(VirtualDevices::PadAxis::LeftY, stick.y);
}

void FlightHands::CentreAim(VirtualDevices& hands) { Steer(hands, glm::vec2(0.5f)); }

void FlightHands::SteerStick(VirtualDevices& hands, glm::vec2 viewport) {
  const game::ControlManager* controls = game::ControlManager::instance.TryGet();
  const game::ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  const auto* mouse = dynamic_cast<const game::QLMouseJoystick*>(
      scheme ? scheme->aimInputDevice.TryGet() : nullptr);
  if (onPad() || !mouse) {
    Steer(hands, viewport);
    return;
  }
  const glm::vec2 view(Cockpit::kViewWidth, Cockpit::kViewHeight);
  glm::vec2 wanted = (glm::clamp(viewport, glm::vec2(0), glm::vec2(1)) - glm::vec2(0.5f)) * 2.0f;
  if (mouse->aspectRatioCorrection) wanted.x *= view.x / view.y;
  wanted = glm::clamp(wanted, glm::vec2(-1), glm::vec2(1));
  hands.MouseAt(glm::clamp(mouse->PointerFor(wanted, view), glm::vec2(0), glm::vec2(1)));
}

void FlightHands::CentreStick(VirtualDevices& hands) { SteerStick(hands, glm::vec2(0.5f)); }

void FlightHands::Throttle(VirtualDevices& hands, int direction) {
  if (direction == throttle_) return;
  throttle_ = direction;
  if (onPad()) {
    hands.PadAxisValue(VirtualDevices::PadAxis::RightY,
                       kSpeedStick * static_cast<float>(direction));
    return;
  }
  if (direction > 0) {
    hands.KeyDown(kFaster);
  } else {
    hands.KeyUp(kFaster);
  }
  if (direction < 0) {
    hands.KeyDown(kSlower);
  } else {
    hands.KeyUp(kSlower);
  }
}

void FlightHands::Fire(VirtualDevices& hands, bool down) {
  if (down == firing_) return;
  firing_ = down;
  if (onPad()) {
    hands.PadButtonState(VirtualDevices::PadButton::RightShoulder, down);
  } else {
    hands.MouseButton(kFireButton, down);
  }
}

void FlightHands::Submit(VirtualDevices& hands, long tick) {
  if (onPad()) {
    TapPad(hands, Press::Submit, tick);
  } else {
    hands.Tap(kReturn);
  }
}

void FlightHands::FocusNext(VirtualDevices& hands, long tick) {
  if (onPad()) {
    TapPad(hands, Press::Next, tick);
  } else {
    hands.Tap(kRightArrow);
  }
}

void FlightHands::FocusPrevious(VirtualDevices& hands, long tick) {
  if (onPad()) {
    TapPad(hands, Press::Previous, tick);
  } else {
    hands.Tap(kLeftArrow);
  }
}

void FlightHands::FocusUp(VirtualDevices& hands, long tick) {
  if (onPad()) {
    TapPad(hands, Press::Up, tick);
  } else {
    hands.Tap(kUpArrow);
  }
}

void FlightHands::FocusDown(VirtualDevices& hands, long tick) {
  if (onPad()) {
    TapPad(hands, Press::Down, tick);
  } else {
    hands.Tap(kDownArrow);
  }
}

VirtualDevices::PadButton FlightHands::ButtonOf(Press press) {
  switch (press) {
    case Press::Submit:
      return VirtualDevices::PadButton::A;
    case Press::Next:
      return VirtualDevices::PadButton::DpadRight;
    case Press::Previous:
      return VirtualDevices::PadButton::DpadLeft;
    case Press::Up:
      return VirtualDevices::PadButton::DpadUp;
    default:
      return VirtualDevices::PadButton::DpadDown;
  }
}

void FlightHands::TapPad(VirtualDevices& hands, Press press, long tick) {
  if (padPress_ != Press::None) return;
  padPress_ = press;
  padPressUntil_ = tick + 1;
  hands.PadButtonState(ButtonOf(press), true);
}

void FlightHands::BeginPicture(VirtualDevices& hands, long tick) {
  if (padPress_ == Press::None || tick < padPressUntil_) return;
  hands.PadButtonState(ButtonOf(padPress_), false);
  padPress_ = Press::None;
}

void FlightHands::Release(VirtualDevices& hands) {
  Fire(hands, false);
  Throttle(hands, 0);
  // A stick let go springs back to the middle; a mouse stays where it was left.
  if (onPad()) CentreAim(hands);
}

}  // namespace playtest
