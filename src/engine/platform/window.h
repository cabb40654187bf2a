#pragma once

// `Window` is the game's one window and the OpenGL ES 3 context that the renderer draws into.
// It is resizable and high-density aware (the drawable size is in pixels, the window size in
// points), goes full screen by option or by F11 and Alt+Enter, and swaps with vsync where the
// driver has it; where it has not, `vsync()` is false and the loop caps the frame rate itself.
// Under SDL's offscreen driver it is a context without a display, for pictures saved to files.

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"

struct SDL_Window;

namespace engine {

class SdlSubsystems;

struct WindowOptions {
  std::string title = "Kestle Vantorr";
  glm::ivec2 size{1280, 720};  ///< Points.
  bool fullscreen = false;
  /// A PNG; the window goes without an icon when it is missing or unreadable.
  std::filesystem::path icon;

  /// "1280x720" to a size; none for anything else.
  static std::optional<glm::ivec2> ParseSize(std::string_view text);
};

class Window {
 public:
  /// Opens the window with a current OpenGL ES 3.0 (or later) context. On failure returns null
  /// and `error` holds one sentence for the player.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The open window, or null.
  static Window* Current();

  glm::ivec2 size() const;          ///< Points.
  glm::ivec2 drawableSize() const;  ///< Pixels, what the renderer draws.
  bool vsync() const { return vsync_; }
  bool offscreen() const { return offscreen_; }
  /// The context's version as the driver reports it ("OpenGL ES 3.2 Mesa ...").
  const std::string& glVersion() const { return glVersion_; }

  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen()); }

  void SwapBuffers();
  /// For the renderer to find the GL ES functions.
  static void* GetProcAddress(const char* name);

  /// Keeps the pointer inside the window (mouse flight) or lets it go (menus, focus lost).
  void SetMouseConfined(bool confined);
  void WarpMouse(glm::ivec2 point);
  void SetTextEntry(bool on);

  /// Raised by the event pump with the new drawable size in pixels.
  Event<glm::ivec2> OnResized;

  SDL_Window* native() const { return window_; }

 private:
  Window() = default;
  bool LoadIcon(const std::filesystem::path& file);

  std::unique_ptr<SdlSubsystems> sdl_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  bool offscreen_ = false;
  std::string glVersion_;
};

}  // namespace engine
