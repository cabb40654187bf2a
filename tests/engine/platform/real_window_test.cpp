// The window on a real X server: a virtual one (Xvfb) started for the test, so that the path
// the player takes (an X11 window, not the offscreen driver) is covered without a screen.

#include <SDL.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

extern char** environ;

using namespace engine;

namespace {

// Starts Xvfb on a display it picks itself, and stops it again.
class VirtualServer {
 public:
  VirtualServer() {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    const std::string fd = std::to_string(pipe[1]);
    char* argv[] = {const_cast<char*>("Xvfb"),
                    const_cast<char*>("-displayfd"),
                    const_cast<char*>(fd.c_str()),
                    const_cast<char*>("-nolisten"),
                    const_cast<char*>("tcp"),
                    const_cast<char*>("-screen"),
                    const_cast<char*>("0"),
                    const_cast<char*>("640x480x24"),
                    nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) != 0) pid_ = 0;
    ::close(pipe[1]);
    char number[16] = {};
    // Xvfb writes its display number once it accepts clients.
    const ssize_t read = pid_ ? ::read(pipe[0], number, sizeof number - 1) : 0;
    ::close(pipe[0]);
    if (read > 0) display_ = ":" + std::string(number, number + std::strcspn(number, "\n"));
  }
  ~VirtualServer() {
    if (pid_) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// Sets a variable of the environment for one test and puts back what it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(RealWindow, OpensOnAnXServerWithAnOpenGlEs3Context) {
  VirtualServer server;
  if (server.display().empty()) GTEST_SKIP() << "Xvfb is not installed";
  ScopedVariable display("DISPLAY", server.display());
  ScopedVariable driver("SDL_VIDEODRIVER", "x11");
  std::string error;
  WindowOptions options;
  options.size = {400, 300};
  std::unique_ptr<Window> window = Window::Open(options, error);
  ASSERT_TRUE(window) << error;
  EXPECT_FALSE(window->offscreen());
  EXPECT_TRUE(window->glVersion().starts_with("OpenGL ES 3")) << window->glVersion();
  EXPECT_EQ(window->drawableSize(), glm::ivec2(400, 300));
  window->SwapBuffers();

  World world;
  EventPump pump(world, window.get());
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(window->native());
  SDL_PushEvent(&close);
  pump.Pump();
  EXPECT_TRUE(world.quitRequested());
  EXPECT_TRUE(world.focused()) << "without a window manager the game stays focused";
}

}  // namespace
