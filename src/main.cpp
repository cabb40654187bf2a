// The game's program: reads the options, opens the window, and runs the loop. Each picture it
// pumps the window's events, runs as many ticks as real time asks (each one reads input first),
// draws and swaps. Unfocused or minimised it runs no tick and sleeps between events.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/content/content_library.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/tick_clock.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/write_queue.h"
#include "engine/widgets/ui_presenter.h"
#include "game/core/flow/game_loader_v2.h"
#include "game/core/systems/game_systems.h"

namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;
constexpr const char* kAudioItems = "audio/items";
// How long the loop sleeps at a time while the game waits for focus; an event wakes it sooner.
constexpr int kIdleWaitMilliseconds = 50;

struct Options {
  std::string dataDir;
  std::string size;
  bool fullscreen = false;
  bool verbose = false;
  bool version = false;
  bool launchOptions = false;
};

double Seconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Installs the content library as the world's scene provider and asks for build index 0; false
// when there is no scene to load.
bool LoadFirstScene(engine::World& world, engine::ContentLibrary& library) {
  world.SetSceneProvider(&library);
  if (world.buildList().empty()) {
    engine::log::Error("There is no scene to start with");
    return false;
  }
  world.LoadScene(0, engine::LoadMode::Single);
  return true;
}

// `programStarted` is when main began: the first picture's mark in the log counts from there.
void RunLoop(engine::World& world, engine::Window& window, engine::EventPump& pump,
             engine::Renderer& renderer, double programStarted) {
  engine::UiPresenter presenter;
  const double started = Seconds();
  bool shownAPicture = false;
  const std::int64_t firstTick = world.clock().ticks;
  engine::TickClock clock(started);
  while (!world.quitRequested()) {
    pump.Pump();
    if (world.quitRequested()) break;
    if (!world.focused() || pump.minimized()) {
      pump.WaitAndPump(kIdleWaitMilliseconds);
      clock.Restart(Seconds());
      continue;
    }
    const int due = clock.TicksDue(Seconds());
    // The cameras know the window's size before the first picture and at once after a resize.
    engine::Camera::SetScreenSize(window.drawableSize());
    for (int i = 0; i < due && !world.quitRequested(); ++i) {
      world.Tick();
      engine::StoredSettings::Instance().FlushIfChanged();
    }
    presenter.Present(renderer, window.drawableSize());
    renderer.Draw(world, clock.presentedInterpolation(), window.drawableSize());
    if (!window.vsync()) {
      const double hold = clock.untilShow(Seconds());
      if (hold > 0) std::this_thread::sleep_for(std::chrono::duration<double>(hold));
      clock.SwapBegins(Seconds());
    }
    window.SwapBuffers();
    clock.PictureShown(Seconds());
    if (!shownAPicture) {
      shownAPicture = true;
      engine::log::Info("First picture shown {:.3f} s after start", Seconds() - programStarted);
    }
    // Without vsync the swap returns at once: wait for the next tick rather than spin. With it,
    // the swap waits for the display, which may show more pictures than there are ticks.
    if (!window.vsync()) {
      const double wait = clock.untilNextTick(Seconds());
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  const double seconds = Seconds() - started;
  engine::log::Info("Ran {} ticks in {:.3f} s of real time", world.clock().ticks - firstTick,
                    seconds);
}

// Reads the command line into `options`; an exit status when the program is to end at once (the
// help, the version, or an option it cannot take).
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  CLI::App app{"Kestle Vantorr: escort cargo ships through Arctic waters.", "vantorr"};
  app.add_option("--data-dir", options.dataDir, "Folder for saves, settings and the log");
  app.add_option("--size", options.size, "Window size in points, as WIDTHxHEIGHT")
      ->check([](const std::string& text) {
        return engine::WindowOptions::ParseSize(text) ? std::string()
                                                      : "must be WIDTHxHEIGHT, such as 1280x720";
      });
  app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
  app.add_flag("--verbose", options.verbose, "Show information on the terminal, not only errors");
  app.add_flag("--version", options.version, "Print the version and exit");
#ifdef VANTORR_DEVTOOLS
  app.add_flag("--launch-options", options.launchOptions,
               "Show the developer launch options before anything else");
#endif
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  if (options.version) {
    std::printf("Kestle Vantorr %.*s\n", static_cast<int>(engine::Device::appVersion().size()),
                engine::Device::appVersion().data());
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int RunGame(int argc, char** argv) {
  const double programStarted = Seconds();
  Options options;
  if (const std::optional<int> status = ParseOptions(argc, argv, options)) return *status;

  if (!options.dataDir.empty()) engine::SetDataFolder(options.dataDir);
  game::GameLoaderV2::launchOptionsRequested = options.launchOptions;
  engine::log::SetTerminalLevel(options.verbose ? engine::log::Level::Info
                                                : engine::log::Level::Error);
  engine::log::OpenFile(engine::DataFolder() / "log.txt", kLogFileBytes);
  // Files are put on the disk behind the ticks, never inside one.
  engine::WriteQueue::Instance().Start();
  engine::log::Info("Kestle Vantorr {} on {}", engine::Device::appVersion(),
                    engine::Device::operatingSystem());
  engine::QuitSignals::Install();

  engine::WindowOptions windowOptions;
  if (const auto size = engine::WindowOptions::ParseSize(options.size)) windowOptions.size = *size;
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.icon = engine::ContentFolder() / "sprites" / "logo" / "icon.png";
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(windowOptions, error);
  if (!window) {
    // One sentence for the player on the terminal; the file keeps it too, without repeating it
    // on the terminal as a logged error would.
    std::fprintf(stderr, "%s\n", error.c_str());
    engine::log::Info("Start-up failed: {}", error);
    return 1;
  }

  int status = 0;
  {
    engine::ContentLibrary library;
    engine::World world;
    engine::EventPump pump(world, window.get());
    engine::Input input(world);
    engine::Audio audio(world);
    // Categories exist before any scene's handlers run.
    if (engine::Asset<engine::AudioItemTable> items =
            engine::Assets::Load<engine::AudioItemTable>(kAudioItems))
      audio.Load(*items);
    engine::Renderer::Options renderOptions;
    renderOptions.getProcAddress = [](const char* name) {
      return engine::Window::GetProcAddress(name);
    };
    engine::Renderer renderer(renderOptions);
    if (!renderer.Initialize(error)) {
      std::fprintf(stderr, "The picture cannot be drawn: %s\n", error.c_str());
      engine::log::Info("Start-up failed: {}", error);
      status = 1;
    } else if (LoadFirstScene(world, library)) {
      RunLoop(world, *window, pump, renderer, programStarted);
      if (game::GameSystems::startupFailed) status = 1;
    } else {
      status = 1;
    }
    // Every disable and quit handler runs while audio and storage still stand.
    world.Quit();
    // The outcomes of the writes asked for so far are told while those who asked still stand.
    engine::WriteQueue::Instance().Flush();
  }
  engine::StoredSettings::Instance().FlushIfChanged();
  // Everything the game wrote is on the disk before it ends.
  engine::WriteQueue::Instance().Stop();
  engine::log::Flush();
  return status;
}

// A start-up step that throws ends the game with its reason on the terminal and in the log.
int main(int argc, char** argv) {
  try {
    return RunGame(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The game stopped: %s\n", error.what());
    engine::log::Info("The game stopped: {}", error.what());
  } catch (...) {
    std::fprintf(stderr, "The game stopped on an unknown error\n");
  }
  engine::log::Flush();
  return 1;
}
