#pragma once

// The hands of the test pilot: a keyboard, a mouse and a game pad that exist only in software.
// Every press goes into SDL's own event queue (the pad is one of SDL's virtual joysticks), so
// the game hears it exactly as it hears a person: through the event pump and the input module,
// one tick after the pilot decided. Nothing here touches the game's state.

#include <glm/glm.hpp>
#include <set>

namespace playtest {

class VirtualDevices {
 public:
  /// Pad buttons and axes, as SDL's game controller numbers them.
  enum class PadButton {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Start = 6,
    LeftShoulder = 9,
    RightShoulder = 10,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14
  };
  enum class PadAxis {
    LeftX = 0,
    LeftY = 1,
    RightX = 2,
    RightY = 3,
    LeftTrigger = 4,
    RightTrigger = 5
  };

  VirtualDevices();
  ~VirtualDevices();
  VirtualDevices(const VirtualDevices&) = delete;
  VirtualDevices& operator=(const VirtualDevices&) = delete;

  /// `key` is the game's key code (SDL's keycode: a letter, 13 for Return, 27 for Escape ...).
  void KeyDown(int key);
  void KeyUp(int key);
  /// Down now and up one picture later.
  void Tap(int key);
  bool held(int key) const { return held_.contains(key); }
  /// Lets go of every key, button and stick.
  void ReleaseAll();

  /// `viewport` 0..1 from the bottom left of the window, whatever its size.
  void MouseAt(glm::vec2 viewport);
  /// Where the mouse was put last, in the window's pixels from the top left, as SDL counts.
  glm::ivec2 mouse() const { return mouse_; }
  /// 0 left, 1 right, 2 middle.
  void MouseButton(int button, bool down);

  /// Plugs the pad in on first use.
  void PadButtonState(PadButton button, bool down);
  /// -1..1; up is positive for the sticks, 0..1 for the triggers.
  void PadAxisValue(PadAxis axis, float value);
  bool padPlugged() const { return pad_ != nullptr; }
  /// Pulls the pad out, as a cable is; the next pad press plugs it in again.
  void UnplugPad();

  /// The window's focus going and coming back, and the window resized to `size` pixels, as a
  /// desktop tells them.
  void Focus(bool gained);
  void Resize(glm::ivec2 size);
  /// The game's window really made `size` pixels, as a player dragging its corner makes it: the
  /// window system changes it and tells the game so through its own events.
  void ResizeWindow(glm::ivec2 size);
  /// The size of the window the game draws into, in pixels, which mouse positions are given in;
  /// 1280x720 without one.
  void SetWindowSize(glm::ivec2 size) { window_ = size; }

  /// Called once a picture, before the events are pumped: the taps of the last picture end.
  void BeginPicture();

 private:
  void PushKey(int key, bool down);
  void PlugPad();

  std::set<int> held_;
  std::set<int> tapped_;
  std::set<int> mouseHeld_;
  void* pad_ = nullptr;  // SDL_Joystick
  int padIndex_ = -1;
  glm::ivec2 mouse_{0};
  glm::ivec2 window_{1280, 720};
};

}  // namespace playtest
