#pragma once

// `Input` is what the game reads of the keyboard, the mouse, game pads, touch and the motion
// sensors. Everything it reports is taken just before the tick that uses it (a hook on the
// world's input phase) and holds still for the whole tick. Edges are queued: a press shorter
// than a picture still reaches one tick as down, and its release the next.
//
// Named axes and buttons (`GetAxis("AimX")`, `GetButton("Fire")`) read every device, the
// largest magnitude winning. A tap of "Fire" or "Fire2" reads held for `kMinimumPressTicks`
// however short it was, so that a gun, which answers its trigger over several ticks, fires on a
// quick click as on a long one; "Joy_N_name" reads joystick N of `joystickNames()` alone, where 1
// is the keyboard and mouse and each game pad follows. Up and right are positive. An unknown
// name, an empty one or an absent joystick reads 0.
//
// The mouse is always present, also without a window; its origin is the bottom left corner, in
// pixels, and it reads the centre until it first moves.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/scene/event.h"

union SDL_Event;

namespace engine {

class World;

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  std::int64_t id = 0;
  glm::vec2 position{0};  ///< Pixels from the bottom left.
  glm::vec2 delta{0};     ///< Pixels since the last tick.
  Phase phase = Phase::Began;
};

class Input {
 public:
  /// Radial dead zone of a pad's sticks, as a fraction of full deflection.
  static constexpr float kStickDeadZone = 0.15f;
  /// A trigger pulled further than this counts as a pressed button.
  static constexpr float kTriggerPressed = 0.5f;
  /// Ticks that a press of "Fire" or "Fire2" reads held at least, counting its own.
  static constexpr int kMinimumPressTicks = 4;
  static constexpr std::string_view kKeyboardAndMouse = "keyboard and mouse";

  /// Hooks into `world`'s ticks and the event pump (when there is one), and lists the pads
  /// that are plugged in now.
  explicit Input(World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static Input& Get();
  static bool Exists();

  // --- keys and buttons by code ---------------------------------------------------------------
  bool GetKey(int code) const;
  bool GetKeyDown(int code) const;  ///< Went down this tick.
  bool GetKeyUp(int code) const;    ///< Went up this tick.
  bool GetKey(KeyCode key) const { return GetKey(Code(key)); }
  bool GetKeyDown(KeyCode key) const { return GetKeyDown(Code(key)); }
  bool GetKeyUp(KeyCode key) const { return GetKeyUp(Code(key)); }
  /// Text typed this tick, while text entry is on.
  const std::string& inputString() const { return typed_; }

  // --- named axes and buttons -----------------------------------------------------------------
  float GetAxis(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  /// Entry 1 (index 0) is "keyboard and mouse"; each pad is "gamepad " + its product name.
  const std::vector<std::string>& joystickNames() const { return joystickNames_; }
  Event<> OnJoysticksChanged;

  // --- mouse ----------------------------------------------------------------------------------
  bool mousePresent() const { return true; }
  glm::vec2 mousePosition() const;
  /// 0 left, 1 right, 2 middle.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  /// Wheel steps this tick; y is up.
  glm::vec2 mouseScrollDelta() const { return scroll_; }
  /// Confined to the window and centred (mouse flight), or free (menus). Focus lost frees it
  /// until focus comes back.
  void SetMouseConfined(bool confined);
  bool mouseConfined() const { return confined_; }
  /// Puts the pointer where the mouse stick rests: the middle of the window (of the view,
  /// without a window) unless `SetMouseRest` says otherwise. Confining the mouse puts it there too.
  void CentreMouse();
  /// Where the mouse stick rests, as a viewport point (0..1 from the bottom left).
  void SetMouseRest(glm::vec2 viewport) { mouseRest_ = viewport; }
  glm::vec2 mouseRest() const { return mouseRest_; }
  /// Puts the pointer at a viewport point (0..1 from the bottom left) of the window, or of the
  /// view without a window.
  void PlaceMouse(glm::vec2 viewport);
  /// The size, in pixels, of the view that mouse and touch positions refer to when there is no
  /// window.
  void SetViewSize(glm::ivec2 pixels) { viewSize_ = pixels; }
  /// The size, in pixels, of the view that mouse and touch positions refer to: the window's
  /// drawable size, or the view size when there is no window.
  glm::vec2 viewPixels() const;

  // --- touch and motion -----------------------------------------------------------------------
  std::span<const Touch> touches() const { return touches_; }
  /// In units of g; without an accelerometer the constant (0, -1, 0).
  glm::vec3 acceleration() const { return acceleration_; }
  /// The acceleration with quick changes smoothed away.
  glm::vec3 gravity() const { return gravity_; }
  /// Turned from the start by the gyroscope; the identity without one.
  glm::quat attitude() const { return attitude_; }
  bool hasAccelerometer() const;

  /// Takes one event into the queue; the pump calls this, tests may too.
  void Queue(const SDL_Event& event);

 private:
  struct State;
  void BeginTick();
  bool Apply(const SDL_Event& event);
  void ReleaseEverything();
  void ReadPads();
  void ReadSensors();
  void ListPads();
  float DeviceAxis(int device, std::string_view name) const;
  bool DeviceButton(int device, std::string_view name, int which) const;
  /// What the device's own keys or buttons say, without a tap's hold.
  bool RawButton(int device, std::string_view name, int which) const;
  void HoldTapsDown();
  bool Named(std::string_view name, int which, float* axis) const;

  World& world_;
  std::unique_ptr<State> state_;
  int hook_ = 0;
  int listener_ = 0;

  std::vector<std::string> joystickNames_;
  std::string typed_;
  glm::vec2 scroll_{0};
  std::vector<Touch> touches_;
  glm::vec3 acceleration_{0, -1, 0};
  glm::vec3 gravity_{0, -1, 0};
  glm::quat attitude_{1, 0, 0, 0};
  glm::ivec2 viewSize_{1280, 720};
  glm::vec2 mouseRest_{0.5f, 0.5f};
  bool confined_ = false;
};

}  // namespace engine
