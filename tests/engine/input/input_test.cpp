// Input as the game reads it in a tick: keys and their edges, named axes and buttons across
// devices, pads plugged in and out (SDL's virtual pad), the mouse and focus.

#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/platform/event_pump.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Notes whether W reads held when the game hears of a focus change.
class FocusProbe : public Component {
 public:
  // Starts as true, so a later false proves both that the handler ran and that the key was already
  // up.
  bool heldWhenTold = true;

 protected:
  void OnFocusChanged(bool focused) override { heldWhenTold = Input::Get().GetKey('w'); }
};
REGISTER_COMPONENT(FocusProbe, Component);

// Feeds made-up events through SDL's queue, so that they take the same way as real ones: the
// helpers push, Pump hands the events on, and the world's ticks make them readable through input.
// Nothing pushed can be read before the next Picture or Pump.
struct InputTest : ::testing::Test {
  InputTest() { world.CreateScene("Test"); }
  // Pads are unplugged, not only closed, so that the next test in this process starts without.
  ~InputTest() override {
    while (!pads.empty()) UnplugPad(pads.back());
  }

  // One picture: the events so far are pumped, then one tick runs.
  void Picture(int ticks = 1) {
    // All waiting events are pumped before the first tick, so several ticks in one picture share
    // one batch of events.
    pump.Pump();
    for (int i = 0; i < ticks; ++i) world.Tick();
  }
  void Key(SDL_Keycode key, bool down) {
    // The fields left at zero matter too: repeat is 0, which makes this a fresh press and not a
    // key repeat.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  void Mouse(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    SDL_PushEvent(&event);
  }
  void Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
  }
  // Plugs in a virtual pad with the standard layout.
  SDL_Joystick* PlugPad(const char* name) {
    SDL_VirtualJoystickDesc desc{};
    // SDL refuses a description whose version is not set.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // With this type and the full count of axes and buttons, SDL treats the pad as a standard
    // controller, and the tests can use the SDL_CONTROLLER_ constants as joystick axis and button
    // numbers.
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    // The pad must be kept open, because its axes and buttons are set through this handle.
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    pads.push_back(pad);
    return pad;
  }
  void UnplugPad(SDL_Joystick* pad) {
    // Detaching needs a device index, and those shift as pads come and go. The instance id stays
    // the same, so it is read while the handle is still open and then used to find the current
    // index.
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    int index = 0;
    while (index < SDL_NumJoysticks() && SDL_JoystickGetDeviceInstanceID(index) != id) ++index;
    SDL_JoystickClose(pad);
    // The destructor loops until this list is empty, so the entry has to go here.
    std::erase(pads, pad);
    SDL_JoystickDetachVirtual(index);
  }

  // The pump and the input refer to the world, so it is declared first and outlives them both.
  World world;
  EventPump pump{world, nullptr};
  Input input{world};
  std::vector<SDL_Joystick*> pads;
};

// Press and release arrive in one batch, yet the game must not miss the key. The first tick reads
// it as pressed and held, the second as released, and the third shows no edge any more.
TEST_F(InputTest, APressShorterThanAPictureReachesOneTick) {
  Key(SDLK_RETURN, true);
  Key(SDLK_RETURN, false);
  Picture();
  EXPECT_TRUE(input.GetKeyDown(13));
  EXPECT_TRUE(input.GetKey(13));
  EXPECT_TRUE(input.GetButtonDown("Submit"));
  world.Tick();  // the next tick of the same picture
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(input.GetKey(13));
  EXPECT_FALSE(input.GetKeyDown(13));
  world.Tick();
  EXPECT_FALSE(input.GetKeyUp(13));
}

// A gun answers its trigger over several ticks: a click that comes and goes within one still
// reads held for a few, while the key itself and every other named button read as they are.
TEST_F(InputTest, ATapOfAGunButtonReadsHeldForAFewTicks) {
  struct Tap {
    const char* what;
    std::function<void(bool)> press;
    const char* button;
  };
  const Tap taps[] = {
      {"left click", [&](bool down) { Mouse(SDL_BUTTON_LEFT, down); }, "Fire"},
      {"space", [&](bool down) { Key(SDLK_SPACE, down); }, "Fire"},
      {"right click", [&](bool down) { Mouse(SDL_BUTTON_RIGHT, down); }, "Fire2"},
  };
  for (const Tap& tap : taps) {
    SCOPED_TRACE(tap.what);
    tap.press(true);
    tap.press(false);
    Picture();
    // Picture has already run the first tick of the press, so this loop covers ticks 2 to
    // kMinimumPressTicks. The tick after the loop is the first one on which the button reads
    // released.
    for (int tick = 1; tick < Input::kMinimumPressTicks; ++tick) {
      world.Tick();
      EXPECT_TRUE(input.GetButton(tap.button)) << "tick " << tick;
      EXPECT_FALSE(input.GetButtonDown(tap.button)) << "one press, one edge";
    }
    EXPECT_FALSE(input.GetButton("Submit")) << "only the gun's buttons hold on";
    world.Tick();
    EXPECT_FALSE(input.GetButton(tap.button));
  }
  Key(SDLK_SPACE, true);
  // Two ticks more than the minimum: the button must stay held beyond it, and the release must
  // then take effect at once, with no extra hold added at the end.
  Picture(Input::kMinimumPressTicks + 2);
  EXPECT_TRUE(input.GetButton("Fire")) << "a key held down fires for as long as it is held";
  Key(SDLK_SPACE, false);
  Picture();
  EXPECT_FALSE(input.GetButton("Fire")) << "a long press ends with its release";
}

// A second press of a key within one batch would have to wait for a later tick, and what follows
// it in the queue would wait too. A repeat must not count as such a press, or A would come late.
TEST_F(InputTest, KeyRepeatsNeitherPressAgainNorHoldUpOtherKeys) {
  Key(SDLK_w, true);
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_w;
  repeat.key.repeat = 1;
  SDL_PushEvent(&repeat);
  Key(SDLK_a, true);
  Picture();
  EXPECT_TRUE(input.GetKeyDown('w'));
  EXPECT_TRUE(input.GetKeyDown('a')) << "a press after a repeat reaches the same tick";
  // A repeat that arrives in a later picture keeps the key held but gives no new edge.
  SDL_PushEvent(&repeat);
  Picture();
  EXPECT_TRUE(input.GetKey('w'));
  EXPECT_FALSE(input.GetKeyDown('w'));
}

TEST_F(InputTest, TypedTextIsHeldForTheTickItArrivesIn) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The event holds a fixed array, so the copy is bounded by its size. The umlaut takes more than
  // one byte in UTF-8 and must come through whole.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "Ü1");
  SDL_PushEvent(&text);
  Picture();
  EXPECT_EQ(input.inputString(), "Ü1");
  world.Tick();
  EXPECT_EQ(input.inputString(), "");
}

// Letters and control keys have their ASCII codes, but the arrows and function keys have numbers
// that differ from SDL's: Up is 273 and F12 is 293. Code that passes an SDL key constant for those
// would ask for another key.
TEST_F(InputTest, KeysHaveTheGamesCodes) {
  struct Case {
    SDL_Keycode sdl;
    int code;
  };
  for (const Case& c : {Case{SDLK_RETURN, 13}, Case{SDLK_ESCAPE, 27}, Case{SDLK_a, 'a'},
                        Case{SDLK_SPACE, 32}, Case{SDLK_UP, 273}, Case{SDLK_F12, 293}}) {
    Key(c.sdl, true);
    Picture();
    EXPECT_TRUE(input.GetKeyDown(c.code)) << c.code;
    Key(c.sdl, false);
    Picture();
    EXPECT_FALSE(input.GetKey(c.code)) << c.code;
  }
}

// The arrows drive the Aim axes and the letters the Move axes, while Horizontal and Vertical
// listen to both: D gives 1 and Left gives -1 on the same axis. The prefix Joy_1_ asks for the
// keyboard and mouse alone.
TEST_F(InputTest, KeyboardAxesAreUpAndRightPositive) {
  struct Case {
    SDL_Keycode key;
    const char* axis;
    float value;
  };
  for (const Case& c :
       {Case{SDLK_RIGHT, "AimX", 1}, Case{SDLK_DOWN, "AimY", -1}, Case{SDLK_a, "MoveX", -1},
        Case{SDLK_w, "MoveY", 1}, Case{SDLK_d, "Horizontal", 1}, Case{SDLK_LEFT, "Horizontal", -1},
        Case{SDLK_s, "Vertical", -1}, Case{SDLK_UP, "Joy_1_Vertical", 1}}) {
    Key(c.key, true);
    Picture();
    EXPECT_EQ(input.GetAxis(c.axis), c.value) << c.axis;
    EXPECT_EQ(input.GetAxis("Joy_2_AimX"), 0) << "an absent joystick reads 0";
    Key(c.key, false);
    Picture();
    EXPECT_EQ(input.GetAxis(c.axis), 0) << c.axis;
  }
  // An empty name, a bare prefix and an unknown axis read as 0 and do not fail.
  EXPECT_EQ(input.GetAxis(""), 0);
  EXPECT_EQ(input.GetAxis("Joy_"), 0);
  EXPECT_EQ(input.GetAxis("NoSuchAxis"), 0);
}

TEST_F(InputTest, MouseButtonsFireButNeverSubmit) {
  Mouse(SDL_BUTTON_LEFT, true);
  Mouse(SDL_BUTTON_RIGHT, true);
  Picture();
  EXPECT_TRUE(input.GetButton("Fire"));
  EXPECT_TRUE(input.GetButtonDown("Fire2"));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_FALSE(input.GetButton("Submit"));
}

// SDL counts y down from the top and the game counts up from the bottom, so y = 20 in a view 600
// high reads as 600 - 20 = 580. Before any motion the position is the middle of the view.
TEST_F(InputTest, TheMouseReadsTheCentreUntilItMovesAndCountsFromTheBottomLeft) {
  input.SetViewSize({800, 600});
  Picture();
  EXPECT_EQ(input.mousePosition(), glm::vec2(400, 300));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 20;
  SDL_PushEvent(&motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The whole-number wheel field stays 0, so the -2 can only come from the precise one.
  wheel.wheel.preciseY = -2;
  SDL_PushEvent(&wheel);
  Picture();
  EXPECT_EQ(input.mousePosition(), glm::vec2(10, 580));
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), -2);
  world.Tick();
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0) << "the wheel counts per tick";
}

// No view size is set here, so the expected centre is that of the default view of 1280 by 720.
TEST_F(InputTest, ConfiningTheMouseCentresIt) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 5;
  motion.motion.y = 5;
  SDL_PushEvent(&motion);
  Picture();
  input.SetMouseConfined(true);
  EXPECT_TRUE(input.mouseConfined());
  EXPECT_EQ(input.mousePosition(), glm::vec2(640, 360));
  input.SetMouseConfined(false);
  EXPECT_FALSE(input.mouseConfined());
}

TEST_F(InputTest, LosingFocusReleasesEveryKeyAndButton) {
  FocusProbe& probe = world.CreateObject("Probe").AddComponent<FocusProbe>();
  Key(SDLK_w, true);
  Mouse(SDL_BUTTON_LEFT, true);
  Picture();
  ASSERT_TRUE(input.GetKey('w'));
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  // Pumped without a tick, which shows that the keys are let go while the event is handled and not
  // in the next tick.
  pump.Pump();
  EXPECT_FALSE(world.focused());
  EXPECT_FALSE(probe.heldWhenTold) << "keys are let go before the game hears of the loss";
  EXPECT_FALSE(input.GetKey('w'));
  EXPECT_FALSE(input.GetButton("Fire"));
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Picture();
  // The release made by the loss of focus still reaches the game as an edge, in the first tick
  // that runs afterwards.
  EXPECT_TRUE(input.GetKeyUp('w'));
  EXPECT_EQ(input.GetAxis("MoveY"), 0);
}

// The keyboard and mouse take the first place in the list, so a pad at index 1 is joystick 2 in
// names such as Joy_2_Fire. When the first pad goes, the second moves up from index 2 to 1, so a
// place in the list does not identify a pad for good.
TEST_F(InputTest, PadsAreListedByProductNameAndRemovedWhenUnplugged) {
  EXPECT_EQ(input.joystickNames(), std::vector<std::string>{"keyboard and mouse"});
  int changes = 0;
  input.OnJoysticksChanged.Add([&] { ++changes; });
  SDL_Joystick* first = PlugPad("First Pad");
  SDL_Joystick* second = PlugPad("Second Pad");
  Picture();
  ASSERT_EQ(input.joystickNames().size(), 3u);
  EXPECT_EQ(input.joystickNames()[1], "gamepad First Pad");
  EXPECT_EQ(input.joystickNames()[2], "gamepad Second Pad");
  UnplugPad(first);
  Picture();
  EXPECT_EQ(input.joystickNames(),
            (std::vector<std::string>{"keyboard and mouse", "gamepad Second Pad"}));
  // Two pads that come in the same picture may be told in one notice or two, so only a lower limit
  // is checked.
  EXPECT_GE(changes, 2);
  UnplugPad(second);
  Picture();
  EXPECT_EQ(input.joystickNames().size(), 1u);
}

TEST_F(InputTest, PadSticksHaveADeadZoneAndReadUpAsPositive) {
  SDL_Joystick* pad = PlugPad("Stick Pad");
  Picture();
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
  // SDL reads a stick pulled down as positive, and the game's axes have up as positive, so full
  // deflection gives -1.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
  Picture();
  EXPECT_EQ(input.GetAxis("AimX"), 0);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  EXPECT_NEAR(input.GetAxis("MoveY"), -1, 1e-3) << "pulled down";

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
  Picture();
  EXPECT_NEAR(input.GetAxis("AimY"), 1, 1e-3);
  EXPECT_NEAR(input.GetAxis("Joy_2_AimY"), 1, 1e-3);
  EXPECT_NEAR(input.GetAxis("Vertical"), 1, 1e-3);
  EXPECT_EQ(input.GetAxis("Joy_1_AimY"), 0) << "joystick 1 is the keyboard and mouse";
  // Halfway between the edge of the dead zone, 4915, and the full 32767 lies 18841. With the zone
  // taken out this reads (18841 - 4915) / (32767 - 4915) = 0.5, where a plain division would give
  // about 0.57.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -(32767 + 4915) / 2);
  Picture();
  EXPECT_NEAR(input.GetAxis("AimY"), 0.5, 0.01) << "the dead zone is taken out of the range";

  Key(SDLK_DOWN, true);  // the larger magnitude wins, whichever device it is on
  // The stick alone would read about +0.4, from (16000 - 4915) / 27852, and the key reads -1. The
  // result is -1 and not the sum of about -0.6.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -16000);
  Picture();
  EXPECT_EQ(input.GetAxis("AimY"), -1);
}

// Button A is key code 330 and B is 331, and the named buttons read the same pad. The trigger is
// an axis for SDL but acts as the button Fire, with edges and a minimum hold like a mouse click.
TEST_F(InputTest, PadButtonsHaveKeyCodesAndNames) {
  SDL_Joystick* pad = PlugPad("Button Pad");
  Picture();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Picture();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::JoystickButton0));
  EXPECT_TRUE(input.GetButton("Submit"));
  EXPECT_TRUE(input.GetButton("Joy_2_Pause"));
  EXPECT_FALSE(input.GetButton("Joy_1_Pause"));
  EXPECT_TRUE(input.GetButtonDown("Fire")) << "the right trigger fires";
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  Picture();
  EXPECT_TRUE(input.GetKeyUp(330));
  EXPECT_TRUE(input.GetKeyDown(331));
  EXPECT_TRUE(input.GetButton("Fire"));
  // The trigger is still pulled from the picture before, so Fire is held without a second edge.
  EXPECT_FALSE(input.GetButtonDown("Fire"));

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  // Enough ticks to use up any minimum hold left from the long pull, so that the short pull below
  // starts from a released button.
  Picture(Input::kMinimumPressTicks);
  ASSERT_FALSE(input.GetButton("Fire"));
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Picture();
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  Picture();
  EXPECT_TRUE(input.GetButton("Joy_2_Fire")) << "a pull of a tick holds on, as a click does";
  EXPECT_FALSE(input.GetButton("Joy_1_Fire"));
}

// One finger goes down, moves and lifts within a single batch, and the phases are spread over
// three ticks so that the game sees them one after the other. The touch leaves the list in the
// fourth.
TEST_F(InputTest, TouchesCountFromTheBottomLeftAndEachPhaseReachesATick) {
  input.SetViewSize({1000, 500});
  auto finger = [](Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    // SDL gives touch positions as fractions of the window from its top left. In a view of 1000 by
    // 500, (0.1, 0.2) becomes x = 100 and y = (1 - 0.2) * 500 = 400, and the move to 0.5 is a
    // delta of 400.
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
  };
  finger(SDL_FINGERDOWN, 0.1f, 0.2f);
  finger(SDL_FINGERMOTION, 0.5f, 0.2f);
  finger(SDL_FINGERUP, 0.5f, 0.2f);
  Picture();
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Began);
  EXPECT_EQ(input.touches()[0].position, glm::vec2(100, 400));
  world.Tick();
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Moved);
  EXPECT_EQ(input.touches()[0].delta, glm::vec2(400, 0));
  world.Tick();
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Ended);
  world.Tick();
  EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, WithoutSensorsGravityIsConstantAndAttitudeTheIdentity) {
  // The constants hold just for a machine without the sensor; a real one would report its own
  // values.
  if (input.hasAccelerometer()) GTEST_SKIP() << "this machine has an accelerometer";
  Picture();
  EXPECT_EQ(input.acceleration(), glm::vec3(0, -1, 0));
  EXPECT_EQ(input.gravity(), glm::vec3(0, -1, 0));
  // The quaternion's first number is w, so this is the identity.
  EXPECT_EQ(input.attitude(), glm::quat(1, 0, 0, 0));
}

}  // namespace
