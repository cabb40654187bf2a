/*
 * Turns SDL's events and polled devices into one input state per tick, and answers questions about
 * it by key code or by name. Events wait in a queue until the world's Input phase, when
 * `BeginTick` clears the last tick's edges, applies the waiting events in order and then polls
 * pads and sensors. A focus change skips the queue and acts at once, since ticks may stop in
 * between. Queries read the result: key codes look into the bitsets, while names go through
 * `Named`, which asks the devices in turn. Device 0 is the keyboard and mouse and device n is
 * `pads[n - 1]`, so `pads` and `joystickNames_` must grow and shrink together.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "engine/platform/event_pump.h"
#include "engine/platform/sdl_subsystems.h"
#include "engine/platform/window.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

// The Input constructed last; its destructor clears this only if no newer one has taken the place.
Input* current = nullptr;

constexpr int kPadButtons = 20;
// SDL's axes run from -32768 to 32767, so the lowest reading scales to slightly below -1 and
// `ReadPads` clamps it.
constexpr float kAxisScale = 1.0f / 32767.0f;
constexpr float kStandardGravity = 9.80665f;
// Under a steady reading the remaining gap shrinks to 0.9 of itself a tick, so after 10 ticks
// about 35% of a change is still to come.
constexpr float kGravitySmoothing = 0.1f;  // of the way to the new reading, each tick
constexpr int kMouseButtons = 7;
constexpr std::string_view kJoyPrefix = "Joy_";
// The named buttons whose taps hold for `Input::kMinimumPressTicks`.
constexpr std::array<std::string_view, 2> kTapHeldButtons = {"Fire", "Fire2"};
// Far more than a tick ever sees; only a long stretch without ticks comes near it.
constexpr std::size_t kMaxQueuedEvents = 4096;

// Picks the set a named query reads: the state itself, or this tick's press or release edges.
enum Which { kHeld, kDown, kUp };

using KeySet = std::bitset<kMaxKeyCode>;

// SDL's key symbols, where they are not already the game's codes.
int GameCodeOf(SDL_Keycode sym) {
  // Letters are folded to lower case because the named axes test codes such as 'd' and 'w'.
  if (sym >= 'A' && sym <= 'Z') return sym - 'A' + 'a';
  // ASCII symbols pass unchanged, which lets later code use character literals as key codes.
  if (sym > 0 && sym < 128) return sym;
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return Code(KeyCode::F1) + (sym - SDLK_F1);
  // SDL numbers the keypad 1 to 9 and puts 0 after 9, so 0 can't join this run and has its own
  // case below.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return Code(KeyCode::Keypad0) + 1 + (sym - SDLK_KP_1);
  switch (sym) {
    case SDLK_KP_0:
      return Code(KeyCode::Keypad0);
    case SDLK_KP_PERIOD:
      return Code(KeyCode::KeypadPeriod);
    case SDLK_KP_DIVIDE:
      return Code(KeyCode::KeypadDivide);
    case SDLK_KP_MULTIPLY:
      return Code(KeyCode::KeypadMultiply);
    case SDLK_KP_MINUS:
      return Code(KeyCode::KeypadMinus);
    case SDLK_KP_PLUS:
      return Code(KeyCode::KeypadPlus);
    case SDLK_KP_ENTER:
      return Code(KeyCode::KeypadEnter);
    case SDLK_UP:
      return Code(KeyCode::UpArrow);
    case SDLK_DOWN:
      return Code(KeyCode::DownArrow);
    case SDLK_RIGHT:
      return Code(KeyCode::RightArrow);
    case SDLK_LEFT:
      return Code(KeyCode::LeftArrow);
    case SDLK_INSERT:
      return Code(KeyCode::Insert);
    case SDLK_HOME:
      return Code(KeyCode::Home);
    case SDLK_END:
      return Code(KeyCode::End);
    case SDLK_PAGEUP:
      return Code(KeyCode::PageUp);
    case SDLK_PAGEDOWN:
      return Code(KeyCode::PageDown);
    case SDLK_RSHIFT:
      return Code(KeyCode::RightShift);
    case SDLK_LSHIFT:
      return Code(KeyCode::LeftShift);
    case SDLK_RCTRL:
      return Code(KeyCode::RightControl);
    case SDLK_LCTRL:
      return Code(KeyCode::LeftControl);
    case SDLK_RALT:
      return Code(KeyCode::RightAlt);
    case SDLK_LALT:
      return Code(KeyCode::LeftAlt);
    case SDLK_PAUSE:
      return Code(KeyCode::Pause);
    default:
      // 0 stands for a key the game has no code for; `Apply` consumes such events without effect.
      return 0;
  }
}

int MouseCodeOf(Uint8 sdlButton) {
  // SDL numbers left 1, middle 2, right 3; the game numbers left 0, right 1, middle 2.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return Code(KeyCode::Mouse0);
    case SDL_BUTTON_RIGHT:
      return Code(KeyCode::Mouse0) + 1;
    case SDL_BUTTON_MIDDLE:
      return Code(KeyCode::Mouse0) + 2;
    default:
      // Further buttons keep their order: SDL's 4 becomes `Mouse0` + 3 and 7 becomes `Mouse0` + 6,
      // while 8 and above give 0 and are ignored.
      return sdlButton <= kMouseButtons ? Code(KeyCode::Mouse0) + sdlButton - 1 : 0;
  }
}

// Works on the stick's length, not on each axis, so the direction is kept. The rest of the range
// is stretched to start from 0, which avoids a jump at the edge: with a dead zone of 0.2, a length
// of 0.6 would come out as (0.6 - 0.2) / 0.8 = 0.5. Lengths beyond 1, as in the corners, are cut
// to 1.
glm::vec2 DeadZoned(glm::vec2 stick) {
  const float length = glm::length(stick);
  if (length <= Input::kStickDeadZone) return glm::vec2(0);
  const float scaled =
      std::min(1.0f, (length - Input::kStickDeadZone) / (1.0f - Input::kStickDeadZone));
  return stick * (scaled / length);
}

// Compares sizes but keeps the sign: 0.3 and -1 give -1. On a tie the first wins, so 1 and -1 give
// 1.
float Larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

// Keyboard and mouse share one group of key sets, indexed by game code. `State` and `Pad` use the
// same names for `held`, `down`, `up` and `changed` so that `ChangeButton` can work on either.
struct Input::State {
  struct Pad {
    // SDL's instance id, which button and removal events carry; unlike the device index, it
    // doesn't shift when another device goes.
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;
    std::bitset<kPadButtons> held, down, up, changed;
    std::bitset<kPadButtons> released;  // let go by a focus loss, reported as up next tick
    float axes[SDL_CONTROLLER_AXIS_MAX] = {};
    bool triggerHeld[2] = {};  // left, right, as buttons
    // The reading of the tick before. Triggers are polled and send no button events, so their
    // edges come from comparing the two.
    bool triggerWas[2] = {};
    int tapTicks[2] = {};  // of "Fire" and "Fire2": ticks a tap still reads held
  };

  SdlSubsystems sdl{SdlSubsystems::Events | SdlSubsystems::Controllers | SdlSubsystems::Sensors};
  KeySet held, down, up, changed;
  KeySet released;       // let go by a focus loss, reported as up in the next tick
  int tapTicks[2] = {};  // of the keyboard's and mouse's "Fire" and "Fire2"
  std::deque<SDL_Event> queue;
  std::vector<Pad> pads;
  glm::vec2 mousePoints{0};  // SDL's window coordinates, from the top left
  // Until a motion arrives or `PlaceMouse` runs there is no known position, and `mousePosition`
  // answers with the middle of the view.
  bool mouseMoved = false;
  SDL_Sensor* accelerometer = nullptr;
  SDL_Sensor* gyroscope = nullptr;
  bool touchChanged = false;

  // The pointer leads into the vector, so it must not be kept across a pad being added or removed.
  Pad* FindPad(SDL_JoystickID id) {
    for (Pad& pad : pads)
      if (pad.id == id) return &pad;
    return nullptr;
  }
};

namespace {

// Presses or releases a key or a pad's button, the first change of it in a tick; false for a
// second change, which waits for the next tick.
template <typename Buttons>
bool ChangeButton(Buttons& buttons, int index, bool pressed) {
  // An event that agrees with the current state is used up without an edge. The real release of a
  // key that a focus loss already let go therefore doesn't report a second up.
  if (buttons.held[index] == pressed) return true;
  if (buttons.changed[index]) return false;
  buttons.changed[index] = true;
  buttons.held[index] = pressed;
  (pressed ? buttons.down : buttons.up)[index] = true;
  return true;
}

}  // namespace

Input::Input(World& world) : world_(world), state_(std::make_unique<State>()) {
  current = this;
  hook_ = world_.AddPhaseHook(World::Phase::Input, [this] { BeginTick(); });
  if (EventPump* pump = EventPump::Current())
    listener_ = pump->AddListener([this](const SDL_Event& event) { Queue(event); });
  // Must come before `ListPads`: the keyboard's name takes entry 0, so that the pad at index i has
  // its name at i + 1.
  joystickNames_.emplace_back(kKeyboardAndMouse);
  ListPads();
  // One sensor of each kind is kept. If opening one fails the pointer stays null, and the next
  // sensor of that kind is tried.
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type == SDL_SENSOR_ACCEL && !state_->accelerometer)
      state_->accelerometer = SDL_SensorOpen(i);
    if (type == SDL_SENSOR_GYRO && !state_->gyroscope) state_->gyroscope = SDL_SensorOpen(i);
  }
}

Input::~Input() {
  // The hook and the listener both capture `this`, so they are taken off before anything they use
  // is torn down.
  world_.RemovePhaseHook(hook_);
  if (EventPump* pump = EventPump::Current(); pump && listener_) pump->RemoveListener(listener_);
  for (State::Pad& pad : state_->pads) SDL_GameControllerClose(pad.controller);
  if (state_->accelerometer) SDL_SensorClose(state_->accelerometer);
  if (state_->gyroscope) SDL_SensorClose(state_->gyroscope);
  if (current == this) current = nullptr;
}

Input& Input::Get() {
  // Callers that may run before an Input is made can ask `Exists` first.
  if (!current) throw std::logic_error("There is no Input yet");
  return *current;
}

bool Input::Exists() { return current != nullptr; }

// --- devices ------------------------------------------------------------------------------

void Input::ListPads() {
  bool listed = false;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    // The whole device list is scanned again on each added event, so pads already open must be
    // passed over or they would be listed twice.
    if (state_->FindPad(SDL_JoystickGetDeviceInstanceID(index))) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) continue;
    State::Pad pad;
    pad.controller = controller;
    pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const char* name = SDL_GameControllerName(controller);
    // The pad and its name are appended together, which keeps the two lists one apart.
    state_->pads.push_back(pad);
    joystickNames_.push_back(fmt::format("gamepad {}", name ? name : "unknown"));
    log::Info("Game pad plugged in: {}", joystickNames_.back());
    listed = true;
  }
  // Raised once per scan and after both lists are complete, so a listener sees all the new pads at
  // once.
  if (listed) OnJoysticksChanged.Raise();
}

void Input::ReadPads() {
  for (State::Pad& pad : state_->pads) {
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
      pad.axes[axis] = std::clamp(
          SDL_GameControllerGetAxis(pad.controller, static_cast<SDL_GameControllerAxis>(axis)) *
              kAxisScale,
          -1.0f, 1.0f);
    for (int side = 0; side < 2; ++side) {
      // Saved before the new reading replaces it. This is why `ReadPads` may run just once a tick:
      // a second run would make both values equal and wipe out the edge.
      pad.triggerWas[side] = pad.triggerHeld[side];
      const float pull =
          pad.axes[side == 0 ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT];
      pad.triggerHeld[side] = pull > kTriggerPressed;
    }
  }
}

void Input::ReadSensors() {
  float data[3];
  // A failed read leaves the previous acceleration and gravity in place.
  if (state_->accelerometer && SDL_SensorGetData(state_->accelerometer, data, 3) == 0) {
    // SDL reports metres per second squared; the division gives multiples of gravity, so a device
    // at rest reads a length of about 1.
    acceleration_ = glm::vec3(data[0], data[1], data[2]) / kStandardGravity;
    // Gravity is what stays of the acceleration when the shakes are smoothed away.
    gravity_ += (acceleration_ - gravity_) * kGravitySmoothing;
  }
  if (state_->gyroscope && SDL_SensorGetData(state_->gyroscope, data, 3) == 0) {
    // Radians a second about each axis, turned into this tick's share of a turn.
    const glm::vec3 rate(data[0], data[1], data[2]);
    const float angle = glm::length(rate) * Time::kTickSeconds;
    // Without rotation there is no axis to normalise, and the NaN from dividing by zero would stay
    // in `attitude_` for good. The normalising after each step keeps rounding errors from building
    // up.
    if (angle > 0)
      attitude_ = glm::normalize(attitude_ * glm::angleAxis(angle, glm::normalize(rate)));
  }
}

bool Input::hasAccelerometer() const { return state_->accelerometer != nullptr; }

// --- the tick -----------------------------------------------------------------------------

void Input::Queue(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    // Focus changes at once: no tick runs between a loss and the next gain, and a key held
    // when the window lost focus never sees its release.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      // Happens here and not in the next tick, so a loss and a gain between two ticks still let go
      // of the held keys.
      ReleaseEverything();
      // Goes straight to the window and leaves `confined_` alone, so the wish survives and the
      // gain of focus can restore it.
      if (Window* window = Window::Current()) window->SetMouseConfined(false);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && confined_) {
      SetMouseConfined(true);
    }
    return;
  }
  std::deque<SDL_Event>& queue = state_->queue;
  // Only the latest position of the pointer matters, so a run of motions is kept as one; that
  // also keeps the queue small while no tick runs to empty it.
  if (event.type == SDL_MOUSEMOTION && !queue.empty() && queue.back().type == SDL_MOUSEMOTION) {
    // Only neighbouring motions merge. A click between two motions keeps its place, so it is
    // applied while the pointer is where it was clicked.
    queue.back() = event;
    return;
  }
  // When full, the oldest event makes room for the newest.
  if (queue.size() >= kMaxQueuedEvents) queue.pop_front();
  queue.push_back(event);
}

void Input::ReleaseEverything() {
  State& s = *state_;
  // Presses still queued belong to the time before the loss, and are dropped with the rest.
  std::erase_if(s.queue, [](const SDL_Event& e) {
    // Other kinds stay queued; a pad's arrival or removal in particular must still reach `Apply`,
    // or the pad list would no longer match the devices.
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_MOUSEBUTTONDOWN ||
           e.type == SDL_MOUSEBUTTONUP || e.type == SDL_CONTROLLERBUTTONDOWN ||
           e.type == SDL_CONTROLLERBUTTONUP;
  });
  // Added to what is there instead of replacing it: a second loss before the next tick finds
  // `held` empty and would otherwise erase the first one's releases.
  s.released |= s.held;
  s.held.reset();
  s.down.reset();
  // Without this, "Fire" would go on reading held for the remaining ticks after the focus is gone.
  std::fill(std::begin(s.tapTicks), std::end(s.tapTicks), 0);
  for (State::Pad& pad : s.pads) {
    pad.released |= pad.held;
    pad.held.reset();
    pad.down.reset();
    std::fill(std::begin(pad.tapTicks), std::end(pad.tapTicks), 0);
  }
}

// The order matters: old edges go first, then events make new ones, then the pads are polled, and
// the tap counters come last because they read the finished edges.
void Input::BeginTick() {
  State& s = *state_;
  s.down.reset();
  s.up = s.released;
  // Marks forced releases as this tick's change. A key pressed again before the tick then waits in
  // the queue, so the game sees up in one tick and down in the next.
  s.changed = s.released;
  s.released.reset();
  for (State::Pad& pad : s.pads) {
    pad.down.reset();
    pad.up = pad.released;
    pad.changed = pad.released;
    pad.released.reset();
  }
  typed_.clear();
  scroll_ = glm::vec2(0);
  // An ended touch has been visible for one tick by now. It goes before the events are applied,
  // because a new touch with the same id has to wait while the old one is listed.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = Touch::Phase::Stationary;
    touch.delta = glm::vec2(0);
  }
  // Events in the order they came, up to the first that would change a key or button a second
  // time this tick: that one and the rest wait for the next tick.
  while (!s.queue.empty()) {
    // For example, press, release and press of one key within a tick show as down, up and down
    // over three ticks. Whatever stands behind the waiting event waits as well, which preserves
    // the order.
    if (!Apply(s.queue.front())) break;
    s.queue.pop_front();
  }
  // Brings the axes up to date for `ReadPads`. They are polled, so they show the present position
  // even while button events are still waiting in the queue.
  SDL_GameControllerUpdate();
  ReadPads();
  ReadSensors();
  HoldTapsDown();
}

// A gun button's press holds for a few ticks however short it was, as a click of a tenth of a
// second does: a launcher answers its trigger over several ticks, and a tap that came and went
// within one would be over before the first round left.
void Input::HoldTapsDown() {
  State& s = *state_;
  auto hold = [](int& ticks, bool pressed) {
    // A press sets the counter and later ticks count it down. If `kMinimumPressTicks` were 5, a
    // tap in tick 1 would leave 5, 4, 3, 2, 1 in ticks 1 to 5 and read held in all of them, then 0
    // in tick 6.
    ticks = pressed ? kMinimumPressTicks : std::max(0, ticks - 1);
  };
  // The position in `kTapHeldButtons` is also the index into `tapTicks`, so a third name needs
  // both `tapTicks` arrays made longer.
  for (std::size_t i = 0; i < kTapHeldButtons.size(); ++i) {
    // Asks `RawButton`, since `DeviceButton` also takes these counters into account.
    hold(s.tapTicks[i], RawButton(0, kTapHeldButtons[i], kDown));
    for (std::size_t pad = 0; pad < s.pads.size(); ++pad)
      hold(s.pads[pad].tapTicks[i],
           RawButton(static_cast<int>(pad) + 1, kTapHeldButtons[i], kDown));
  }
}

// Returns false to leave the event at the front of the queue for the next tick. Ignored events
// must return true, or they would block everything behind them.
bool Input::Apply(const SDL_Event& event) {
  State& s = *state_;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return true;  // a held key is held; typing comes as text
      const int code = GameCodeOf(event.key.keysym.sym);
      // The bitset's `[]` doesn't check its index, so codes outside it are dropped here.
      if (code <= 0 || code >= kMaxKeyCode) return true;
      return ChangeButton(s, code, event.type == SDL_KEYDOWN);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int code = MouseCodeOf(event.button.button);
      if (code == 0) return true;
      return ChangeButton(s, code, event.type == SDL_MOUSEBUTTONDOWN);
    }
    case SDL_MOUSEMOTION:
      // Kept in window points and converted when asked for, so a resized window needs no
      // correction here.
      s.mousePoints = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      s.mouseMoved = true;
      return true;
    case SDL_MOUSEWHEEL:
      // Adds up all wheel events of the tick; `BeginTick` sets it back to zero.
      scroll_ += glm::vec2(event.wheel.preciseX, event.wheel.preciseY);
      return true;
    case SDL_TEXTINPUT:
      typed_ += event.text.text;
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      State::Pad* pad = s.FindPad(event.cbutton.which);
      const int button = event.cbutton.button;
      // An event may name a pad that isn't listed, or a button beyond the bitsets; both are used
      // up without effect.
      if (!pad || button < 0 || button >= kPadButtons) return true;
      return ChangeButton(*pad, button, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
    case SDL_CONTROLLERDEVICEADDED:
      // An added event carries a device index and not an instance id, so the devices are scanned
      // instead of looking the pad up.
      ListPads();
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto found = std::find_if(s.pads.begin(), s.pads.end(), [&](const State::Pad& pad) {
        return pad.id == event.cdevice.which;
      });
      if (found == s.pads.end()) return true;
      const std::size_t index = static_cast<std::size_t>(found - s.pads.begin());
      log::Info("Game pad unplugged: {}", joystickNames_[index + 1]);
      SDL_GameControllerClose(found->controller);
      // Later pads move down one place. With two pads, removing the first turns "Joy_3_Fire" into
      // "Joy_2_Fire" for the other.
      s.pads.erase(found);
      joystickNames_.erase(joystickNames_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
      OnJoysticksChanged.Raise();
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const glm::vec2 view = viewPixels();
      // SDL gives shares of the window from the top left; positions here are pixels from the
      // bottom left. A y of 0.25 in a view 720 high becomes 540.
      const glm::vec2 at{event.tfinger.x * view.x, (1.0f - event.tfinger.y) * view.y};
      auto found = std::find_if(touches_.begin(), touches_.end(),
                                [&](const Touch& t) { return t.id == event.tfinger.fingerId; });
      if (event.type == SDL_FINGERDOWN) {
        // The earlier touch with this id is still listed, so the new one waits until that has
        // ended and been removed.
        if (found != touches_.end()) return false;
        touches_.push_back({event.tfinger.fingerId, at, glm::vec2(0), Touch::Phase::Began});
        return true;
      }
      if (found == touches_.end()) return true;
      // Each phase is seen for a tick of its own: moves within a tick add up, but a touch that
      // began or moved this tick ends in the next.
      const bool lifting = event.type == SDL_FINGERUP;
      // A finger that lands, moves and lifts within one tick reads Began, Moved and Ended in three
      // successive ticks, and is gone in the fourth.
      if (found->phase == Touch::Phase::Began || found->phase == Touch::Phase::Ended ||
          (lifting && found->phase == Touch::Phase::Moved))
        return false;
      // Taken before `position` is overwritten, so the steps add up: 100 to 104 to 110 gives a
      // delta of 10.
      found->delta += at - found->position;
      found->position = at;
      found->phase = lifting ? Touch::Phase::Ended : Touch::Phase::Moved;
      return true;
    }
    default:
      return true;
  }
}

// --- keys and the mouse ---------------------------------------------------------------------

namespace {

// These codes are kept apart from the key sets: the queries below answer them from the pads, and
// any one pad is enough.
bool PadCode(int code) {
  return code >= Code(KeyCode::JoystickButton0) &&
         code < Code(KeyCode::JoystickButton0) + kPadButtons;
}

}  // namespace

bool Input::GetKey(int code) const {
  if (PadCode(code)) {
    const int button = code - Code(KeyCode::JoystickButton0);
    return std::any_of(state_->pads.begin(), state_->pads.end(),
                       [&](const State::Pad& pad) { return pad.held[button]; });
  }
  // Codes out of range read as not held, so callers may pass any number.
  return code > 0 && code < kMaxKeyCode && state_->held[code];
}

bool Input::GetKeyDown(int code) const {
  if (PadCode(code)) {
    const int button = code - Code(KeyCode::JoystickButton0);
    return std::any_of(state_->pads.begin(), state_->pads.end(),
                       [&](const State::Pad& pad) { return pad.down[button]; });
  }
  return code > 0 && code < kMaxKeyCode && state_->down[code];
}

bool Input::GetKeyUp(int code) const {
  if (PadCode(code)) {
    const int button = code - Code(KeyCode::JoystickButton0);
    return std::any_of(state_->pads.begin(), state_->pads.end(),
                       [&](const State::Pad& pad) { return pad.up[button]; });
  }
  return code > 0 && code < kMaxKeyCode && state_->up[code];
}

bool Input::GetMouseButton(int button) const {
  // The upper limit keeps a larger number from reaching the codes that follow the mouse's.
  return button >= 0 && button < kMouseButtons && GetKey(Code(KeyCode::Mouse0) + button);
}
bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && GetKeyDown(Code(KeyCode::Mouse0) + button);
}
bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && GetKeyUp(Code(KeyCode::Mouse0) + button);
}

// Pixels of the drawable, which can outnumber the window's points on a dense display; with no
// window, the stored view size serves.
glm::vec2 Input::viewPixels() const {
  const Window* window = Window::Current();
  return window ? glm::vec2(window->drawableSize()) : glm::vec2(viewSize_);
}

glm::vec2 Input::mousePosition() const {
  Window* window = Window::Current();
  const glm::vec2 pixels = viewPixels();
  if (!state_->mouseMoved) return pixels * 0.5f;
  const glm::vec2 points = window ? glm::vec2(window->size()) : pixels;
  // On a window of 1280x720 points with 2560x1440 pixels the scale is 2, so SDL's (100, 100)
  // becomes (200, 1240) counted from the bottom left. A window without area keeps a scale of 1,
  // which avoids dividing by zero.
  const glm::vec2 scale = points.x > 0 && points.y > 0 ? pixels / points : glm::vec2(1);
  const glm::vec2 at = state_->mousePoints * scale;
  return {at.x, pixels.y - at.y};
}

void Input::CentreMouse() { PlaceMouse(mouseRest_); }

// Takes shares of the view from the bottom left, cut to 0 to 1. In 1280x720 points, (0.5, 0.25)
// lands at (640, 540) from the top left.
void Input::PlaceMouse(glm::vec2 viewport) {
  const glm::vec2 at = glm::clamp(viewport, glm::vec2(0), glm::vec2(1));
  Window* window = Window::Current();
  // SDL's coordinates run from the top left, in points of the window.
  const glm::vec2 points = window ? glm::vec2(window->size()) : viewPixels();
  const glm::ivec2 place(glm::round(glm::vec2(at.x, 1 - at.y) * points));
  if (window) window->WarpMouse(place);
  // Recorded at once, so `mousePosition` gives the new place without waiting for a motion event,
  // and also when there is no window to move a pointer in.
  state_->mousePoints = glm::vec2(place);
  state_->mouseMoved = true;
}

void Input::SetMouseConfined(bool confined) {
  // Remembers the wish even when the window can't be confined yet; `Queue` calls this again when
  // focus returns.
  confined_ = confined;
  Window* window = Window::Current();
  if (!window) {
    if (confined) CentreMouse();
    return;
  }
  const bool grab = confined && world_.focused();
  window->SetMouseConfined(grab);
  // The offset from the stick's rest steers, so control starts from the rest.
  if (grab) CentreMouse();
}

// --- named axes and buttons -----------------------------------------------------------------

namespace {

float KeyAxis(const KeySet& held, std::initializer_list<int> positive,
              std::initializer_list<int> negative) {
  // Any key of a side counts in full and opposite sides cancel: 'd' with the left arrow gives 0 on
  // "Horizontal".
  const bool plus = std::any_of(positive.begin(), positive.end(), [&](int k) { return held[k]; });
  const bool minus = std::any_of(negative.begin(), negative.end(), [&](int k) { return held[k]; });
  return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

constexpr int kLeft = Code(KeyCode::LeftArrow);
constexpr int kRight = Code(KeyCode::RightArrow);
constexpr int kUpArrow = Code(KeyCode::UpArrow);
constexpr int kDownArrow = Code(KeyCode::DownArrow);

}  // namespace

float Input::DeviceAxis(int device, std::string_view name) const {
  const State& s = *state_;
  if (device == 0) {
    if (name == "AimX") return KeyAxis(s.held, {kRight}, {kLeft});
    if (name == "AimY") return KeyAxis(s.held, {kUpArrow}, {kDownArrow});
    if (name == "MoveX") return KeyAxis(s.held, {'d'}, {'a'});
    if (name == "MoveY") return KeyAxis(s.held, {'w'}, {'s'});
    if (name == "Horizontal") return KeyAxis(s.held, {kRight, 'd'}, {kLeft, 'a'});
    if (name == "Vertical") return KeyAxis(s.held, {kUpArrow, 'w'}, {kDownArrow, 's'});
    if (name == "Mouse ScrollWheel") return scroll_.y;
    // A name that is no axis is read as a button, so "Fire" gives 1 or 0 and an unknown name gives
    // 0.
    return DeviceButton(device, name, kHeld) ? 1.0f : 0.0f;
  }
  // The index isn't checked here; `Named` passes devices counted from `joystickNames_`, which
  // holds one entry more than `pads`.
  const State::Pad& pad = s.pads[static_cast<std::size_t>(device - 1)];
  // SDL's sticks grow downwards; the game's grow upwards.
  const glm::vec2 left =
      DeadZoned({pad.axes[SDL_CONTROLLER_AXIS_LEFTX], -pad.axes[SDL_CONTROLLER_AXIS_LEFTY]});
  const glm::vec2 right =
      DeadZoned({pad.axes[SDL_CONTROLLER_AXIS_RIGHTX], -pad.axes[SDL_CONTROLLER_AXIS_RIGHTY]});
  const float padX = (pad.held[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] ? 1.0f : 0.0f) -
                     (pad.held[SDL_CONTROLLER_BUTTON_DPAD_LEFT] ? 1.0f : 0.0f);
  const float padY = (pad.held[SDL_CONTROLLER_BUTTON_DPAD_UP] ? 1.0f : 0.0f) -
                     (pad.held[SDL_CONTROLLER_BUTTON_DPAD_DOWN] ? 1.0f : 0.0f);
  if (name == "AimX") return left.x;
  if (name == "AimY") return left.y;
  if (name == "MoveX") return right.x;
  if (name == "MoveY") return right.y;
  // The stronger of stick and directional pad counts, not their sum: a stick at 0.4 with the pad
  // pressed left gives -1.
  if (name == "Horizontal") return Larger(left.x, padX);
  if (name == "Vertical") return Larger(left.y, padY);
  if (name == "Mouse ScrollWheel") return 0;
  return DeviceButton(device, name, kHeld) ? 1.0f : 0.0f;
}

bool Input::DeviceButton(int device, std::string_view name, int which) const {
  if (RawButton(device, name, which)) return true;
  // Taps lengthen the held state alone; `GetButtonDown` still sees a press for a single tick.
  if (which != kHeld) return false;
  const auto tapHeld = std::find(kTapHeldButtons.begin(), kTapHeldButtons.end(), name);
  if (tapHeld == kTapHeldButtons.end()) return false;
  const auto index = static_cast<std::size_t>(tapHeld - kTapHeldButtons.begin());
  const State& s = *state_;
  const int ticks = device == 0 ? s.tapTicks[index]
                                : s.pads[static_cast<std::size_t>(device - 1)].tapTicks[index];
  return ticks > 0;
}

bool Input::RawButton(int device, std::string_view name, int which) const {
  const State& s = *state_;
  if (device == 0) {
    const KeySet& set = which == kHeld ? s.held : which == kDown ? s.down : s.up;
    auto any = [&](std::initializer_list<int> codes) {
      return std::any_of(codes.begin(), codes.end(), [&](int k) { return set[k]; });
    };
    // Space and Ctrl are for those who fly with the keys alone.
    if (name == "Fire")
      return any({Code(KeyCode::Mouse0), Code(KeyCode::Space), Code(KeyCode::LeftControl),
                  Code(KeyCode::RightControl)});
    if (name == "Fire2") return any({Code(KeyCode::Mouse1)});
    if (name == "Pause") return any({Code(KeyCode::Escape), 'p'});
    if (name == "Submit") return any({Code(KeyCode::Return), Code(KeyCode::Space)});
    if (name == "Screenshot") return any({Code(KeyCode::F12)});
    return false;
  }
  const State::Pad& pad = s.pads[static_cast<std::size_t>(device - 1)];
  const auto& set = which == kHeld ? pad.held : which == kDown ? pad.down : pad.up;
  auto trigger = [&](int side) {
    const bool now = pad.triggerHeld[side];
    const bool was = pad.triggerWas[side];
    // Makes the three answers out of two readings: down is held now but not before, up is held
    // before but not now.
    return which == kHeld ? now : which == kDown ? now && !was : was && !now;
  };
  // Shoulder and trigger each bring their own edge, so pulling the trigger while the shoulder
  // button is held counts as a new press.
  if (name == "Fire") return set[SDL_CONTROLLER_BUTTON_RIGHTSHOULDER] || trigger(1);
  if (name == "Fire2") return set[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] || trigger(0);
  if (name == "Pause") return set[SDL_CONTROLLER_BUTTON_START];
  if (name == "Submit") return set[SDL_CONTROLLER_BUTTON_A];
  if (name == "Screenshot") return set[SDL_CONTROLLER_BUTTON_BACK];
  return false;
}

// "Joy_N_name" picks joystick N (1 is the keyboard and mouse); the bare name reads them all.
bool Input::Named(std::string_view name, int which, float* axis) const {
  const int devices = static_cast<int>(joystickNames_.size());
  int only = -1;
  if (name.starts_with(kJoyPrefix)) {
    const std::string_view rest = name.substr(kJoyPrefix.size());
    const std::size_t underscore = rest.find('_');
    // "Joy_Fire" has no second underscore and so names nothing; it is not read as a bare name.
    if (underscore == std::string_view::npos) return false;
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + underscore, number);
    // The digits must reach right up to the underscore, which refuses "Joy_2x_Fire" and
    // "Joy__Fire".
    if (error != std::errc() || end != rest.data() + underscore) return false;
    if (number < 1 || number > devices) return false;
    // For "Joy_2_Fire" the number 2 becomes device 1, the first pad, and the name left over is
    // "Fire".
    only = number - 1;
    name = rest.substr(underscore + 1);
  }
  if (name.empty()) return false;
  bool result = false;
  for (int device = 0; device < devices; ++device) {
    if (only >= 0 && device != only) continue;
    // With `axis` given, the strongest device wins and the returned bool stays false. The caller
    // must set the value beforehand, as it takes part in the comparison.
    if (axis)
      *axis = Larger(*axis, DeviceAxis(device, name));
    else
      result = result || DeviceButton(device, name, which);
  }
  return result;
}

float Input::GetAxis(std::string_view name) const {
  // Starts at 0, which is also the answer for an unknown name or a joystick that isn't there.
  float value = 0;
  Named(name, kHeld, &value);
  return value;
}

bool Input::GetButton(std::string_view name) const { return Named(name, kHeld, nullptr); }
bool Input::GetButtonDown(std::string_view name) const { return Named(name, kDown, nullptr); }

}  // namespace engine
