// The window as the program's loop uses it: an OpenGL ES 3 context without a display, events
// that quit and change focus, and signals that quit as the menu does.

#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/sdl_subsystems.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Counts the focus reports of all FocusWatcher objects; the fixture's constructor sets it back to
// 0, so a test reads only its own.
int focusReports = 0;

class FocusWatcher : public Component {
 protected:
  void OnFocusChanged(bool) override { ++focusReports; }
};
REGISTER_COMPONENT(FocusWatcher, Component);

struct WindowTest : ::testing::Test {
  // The offscreen driver is only a default: with 0 as its last argument, setenv leaves a driver
  // already chosen in the environment alone. It has to be set before the window opens, because SDL
  // reads it when video starts.
  WindowTest() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.size = {320, 200};
    window = Window::Open(options, error);
    // Each test hears only its own events: none left queued by an earlier window.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    focusReports = 0;
    world.CreateScene("Test");
  }
  // Only queues the event; nothing reacts until a pump runs. It dereferences the window, so a test
  // asserts that the window opened before it calls this.
  void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(window->native());
    SDL_PushEvent(&event);
  }

  std::string error;
  // Members are destroyed in reverse order, so the world and its objects go while the window is
  // still open.
  std::unique_ptr<Window> window;
  World world;
};

TEST_F(WindowTest, GivesAnOpenGlEs3ContextWithoutADisplay) {
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->offscreen());
  EXPECT_TRUE(window->glVersion().starts_with("OpenGL ES 3")) << window->glVersion();
  EXPECT_EQ(window->drawableSize(), glm::ivec2(320, 200));
  EXPECT_EQ(Window::Current(), window.get());
  EXPECT_NE(Window::GetProcAddress("glClear"), nullptr);
  window->SwapBuffers();
  EXPECT_EQ(Device::safeArea().size(), glm::vec2(320, 200)) << "the safe area is the window";
  EXPECT_FALSE(Device::displayModes().empty());
  EXPECT_GT(Device::screenSize().x, 0);
}

TEST_F(WindowTest, ReportsFocusOnlyWhenItReallyChanges) {
  ASSERT_TRUE(window) << error;
  EventPump pump(world, window.get());
  world.CreateObject("Watcher").AddComponent<FocusWatcher>();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // the game starts focused
  pump.Pump();
  EXPECT_EQ(focusReports, 0);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // A second loss in a row changes nothing, so the pump that handles both takes the count from 0
  // to 1, not 2; the gain further down makes it 2.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pump.Pump();
  EXPECT_FALSE(world.focused());
  EXPECT_EQ(focusReports, 1);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pump.Pump();
  EXPECT_TRUE(world.focused());
  EXPECT_EQ(focusReports, 2);
}

TEST_F(WindowTest, ClosingTheWindowRequestsAQuit) {
  ASSERT_TRUE(window) << error;
  EventPump pump(world, window.get());
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  pump.Pump();
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(WindowTest, PassesEventsOnToListenersButKeepsTheFullScreenToggle) {
  ASSERT_TRUE(window) << error;
  EventPump pump(world, window.get());
  std::vector<SDL_Keycode> heard;
  pump.AddListener([&](const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) heard.push_back(e.key.keysym.sym);
  });
  // F11 is queued first, so the test also shows that a key the pump keeps for itself does not hold
  // up the key behind it.
  for (SDL_Keycode key : {SDLK_F11, SDLK_a}) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  pump.Pump();
  EXPECT_EQ(heard, std::vector<SDL_Keycode>{SDLK_a});
}

TEST(EventPump, ListenersMayComeAndGoWhileAnEventIsHanded) {
  World world;
  EventPump pump(world, nullptr);
  // No window is opened here to start SDL's events, so the test starts them itself before it uses
  // the queue.
  SdlSubsystems sdl(SdlSubsystems::Events);
  std::vector<std::string> heard;
  int once = 0;
  // The listener captures the variable by reference: its number is known only once AddListener has
  // returned, and it is read later, when the first event arrives.
  once = pump.AddListener([&](const SDL_Event&) {
    heard.emplace_back("once");
    pump.RemoveListener(once);
    pump.AddListener([&](const SDL_Event&) { heard.emplace_back("late"); });
  });
  pump.AddListener([&](const SDL_Event&) { heard.emplace_back("always"); });
  // Window events of earlier tests may still wait in the queue.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (int i = 0; i < 2; ++i) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
  }
  pump.Pump();
  // The first event goes to "once", which removes itself and adds "late", and then to "always":
  // the removal skips nobody, and the newcomer does not hear the event during which it was added.
  // The second goes to "always" and "late".
  EXPECT_EQ(heard, (std::vector<std::string>{"once", "always", "always", "late"}));
}

TEST(QuitSignals, TerminationAndInterruptRequestAQuitAtTheNextPump) {
  for (int signal : {SIGTERM, SIGINT}) {
    World world;
    EventPump pump(world, nullptr);
    // Either signal would end the process by default, so the handlers must be in place before the
    // raise. The handler has run by the time raise returns.
    QuitSignals::Install();
    std::raise(signal);
    EXPECT_FALSE(world.quitRequested()) << "the handler only sets a flag";
    pump.Pump();
    EXPECT_TRUE(world.quitRequested()) << signal;
  }
}

}  // namespace

TEST(WindowOptions, ReadsASizeOnlyWhenItIsTwoPositiveWholeNumbers) {
  EXPECT_EQ(WindowOptions::ParseSize("1024x768"), glm::ivec2(1024, 768));
  EXPECT_EQ(WindowOptions::ParseSize("2560x1080"), glm::ivec2(2560, 1080));
  // Among these are a zero width, spaces, trailing letters, and a width too large for a 32-bit
  // int, which must be refused rather than wrapped round.
  for (const char* bad : {"", "1024", "x768", "1024x", "0x768", "1024x-1", "10 x 20", "1024x768px",
                          "axb", "99999999999x1"})
    EXPECT_FALSE(WindowOptions::ParseSize(bad)) << bad;
}
