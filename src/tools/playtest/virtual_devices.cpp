/*
 * Plays the part of keyboard, mouse, window and game pad through SDL. Keys, mouse and window
 * changes go onto SDL's event queue, while the pad is a virtual joystick whose state is set
 * directly. The sets of held keys and mouse buttons filter repeats, so an event is pushed only
 * when the state changes. A tap stays down until the next BeginPicture, and the last mouse place
 * goes with every click.
 */
#include "tools/playtest/virtual_devices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/log.h"

namespace playtest {

namespace {

SDL_Joystick* Pad(void* pad) { return static_cast<SDL_Joystick*>(pad); }

Uint8 SdlMouseButton(int button) {
  switch (button) {
    case 1:
      return SDL_BUTTON_RIGHT;
    case 2:
      return SDL_BUTTON_MIDDLE;
    default:
      return SDL_BUTTON_LEFT;
  }
}

}  // namespace

VirtualDevices::VirtualDevices() = default;

VirtualDevices::~VirtualDevices() { UnplugPad(); }

void VirtualDevices::UnplugPad() {
  // The pointer is the guard: a second call, or one with no pad, does nothing.
  if (!pad_) return;
  SDL_JoystickClose(Pad(pad_));
  SDL_JoystickDetachVirtual(padIndex_);
  pad_ = nullptr;
  padIndex_ = -1;
}

namespace {
void PushWindowEvent(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  event.window.data1 = data1;
  event.window.data2 = data2;
  SDL_PushEvent(&event);
}
}  // namespace

void VirtualDevices::Focus(bool gained) {
  PushWindowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void VirtualDevices::Resize(glm::ivec2 size) {
  // Kept because MouseAt scales by it. Only the event is sent here; no real window changes its
  // size.
  window_ = size;
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, size.x, size.y);
}

void VirtualDevices::ResizeWindow(glm::ivec2 size) {
  // The window of the GL context current on this thread; without one, the remembered size stays as
  // it was.
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  SDL_SetWindowSize(window, size.x, size.y);
  window_ = size;
}

void VirtualDevices::PushKey(int key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&event);
}

void VirtualDevices::KeyDown(int key) {
  if (held_.insert(key).second) PushKey(key, true);
  // A plain press takes over a tap, so BeginPicture will not let the key go.
  tapped_.erase(key);
}

void VirtualDevices::KeyUp(int key) {
  if (held_.erase(key) > 0) PushKey(key, false);
  tapped_.erase(key);
}

void VirtualDevices::Tap(int key) {
  if (held_.contains(key)) return;
  KeyDown(key);
  // Noted after KeyDown, which would erase the note again.
  tapped_.insert(key);
}

void VirtualDevices::BeginPicture() {
  // Moved out first, because KeyUp erases from tapped_ and would upset a loop over it. ReleaseAll
  // copies its sets for the same reason.
  const std::set<int> ending = std::move(tapped_);
  tapped_.clear();
  for (int key : ending) KeyUp(key);
}

void VirtualDevices::ReleaseAll() {
  const std::set<int> keys = held_;
  for (int key : keys) KeyUp(key);
  const std::set<int> buttons = mouseHeld_;
  for (int button : buttons) MouseButton(button, false);
  if (!pad_) return;
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
    SDL_JoystickSetVirtualButton(Pad(pad_), button, SDL_RELEASED);
  for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
    SDL_JoystickSetVirtualAxis(Pad(pad_), axis, 0);
}

void VirtualDevices::MouseAt(glm::vec2 viewport) {
  const glm::vec2 pixels = viewport * glm::vec2(window_);
  // The share counts from the bottom, SDL's y from the top: 0.25 of a window 720 high is 180,
  // which becomes 540.
  mouse_ = {static_cast<int>(std::lround(pixels.x)),
            window_.y - static_cast<int>(std::lround(pixels.y))};
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = mouse_.x;
  event.motion.y = mouse_.y;
  SDL_PushEvent(&event);
}

void VirtualDevices::MouseButton(int button, bool down) {
  // Leaves when the button is already in the state asked for.
  if (down ? !mouseHeld_.insert(button).second : mouseHeld_.erase(button) == 0) return;
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SdlMouseButton(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = mouse_.x;
  event.button.y = mouse_.y;
  SDL_PushEvent(&event);
}

void VirtualDevices::PlugPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Test Pilot Pad";
  padIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  if (padIndex_ < 0) {
    engine::log::Warning("The test pilot's pad cannot be plugged in: {}", SDL_GetError());
    return;
  }
  pad_ = SDL_JoystickOpen(padIndex_);
}

void VirtualDevices::PadButtonState(PadButton button, bool down) {
  if (!pad_) PlugPad();
  // Plugging in may have failed; the call is then dropped, and the next one tries again.
  if (!pad_) return;
  SDL_JoystickSetVirtualButton(Pad(pad_), static_cast<int>(button),
                               down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualDevices::PadAxisValue(PadAxis axis, float value) {
  if (!pad_) PlugPad();
  if (!pad_) return;
  const bool stick = axis != PadAxis::LeftTrigger && axis != PadAxis::RightTrigger;
  // SDL's sticks grow downwards.
  const bool vertical = axis == PadAxis::LeftY || axis == PadAxis::RightY;
  // Sticks run from -1 to 1, triggers from 0 to 1. A stick pushed up by 0.5 is turned to -0.5 and
  // sent as -16384.
  float v = std::clamp(value, stick ? -1.0f : 0.0f, 1.0f);
  if (vertical) v = -v;
  SDL_JoystickSetVirtualAxis(Pad(pad_), static_cast<int>(axis),
                             static_cast<Sint16>(std::lround(v * 32767.0f)));
}

}  // namespace playtest
