#include "engine/platform/window.h"

#include <SDL.h>
#include <stb_image.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/sdl_subsystems.h"
#include "engine/storage/log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VANTORR_LSAN 1
#endif
#endif

namespace engine {

std::optional<glm::ivec2> WindowOptions::ParseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  glm::ivec2 size{0};
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  auto width = std::from_chars(begin, begin + x, size.x);
  auto height = std::from_chars(begin + x + 1, end, size.y);
  if (width.ec != std::errc() || width.ptr != begin + x || height.ec != std::errc() ||
      height.ptr != end || size.x <= 0 || size.y <= 0)
    return std::nullopt;
  return size;
}

namespace {

Window* current = nullptr;

// Mesa keeps driver tables that it never frees; the leak checker of development builds is told
// to look away while the driver loads, so that it still catches the game's own leaks.
struct DriverAllocations {
#ifdef VANTORR_LSAN
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#endif
};

constexpr unsigned kGlVersion = 0x1F02;  // GL_VERSION

// Blocks of this size and more come from mappings of their own, which go back to the system
// when freed. The software renderer's textures, targets and buffers are such blocks, made and
// freed as screens, levels and window sizes come and go; by default the allocator raises this
// bound to the largest block freed so far, and the next ones then land in its heap, where a
// small block left above them keeps the heap from shrinking. Nothing of that size is made every
// picture, so the mappings cost nothing that shows.
[[maybe_unused]] constexpr int kOwnMappingBytes = 1 << 20;

void KeepBigBlocksReturnable() {
#if defined(__GLIBC__) && !defined(VANTORR_LSAN)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  [[maybe_unused]] const DriverAllocations driver;
  KeepBigBlocksReturnable();
  std::unique_ptr<Window> window(new Window());
  window->sdl_ = std::make_unique<SdlSubsystems>(SdlSubsystems::Video);
  if (!window->sdl_->ok()) {
    error = fmt::format("The game needs a display, and none could be opened: {}",
                        window->sdl_->error());
    return nullptr;
  }
  const char* videoDriver = SDL_GetCurrentVideoDriver();
  window->offscreen_ = videoDriver && std::strcmp(videoDriver, "offscreen") == 0;
  // SDL falls back to its offscreen driver when it finds no display. Drawing to nothing is
  // asked for by name only; otherwise the player would get a game that cannot be seen.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (window->offscreen_ && !(asked && std::strcmp(asked, "offscreen") == 0)) {
    error = "The game needs a display, and none was found.";
    return nullptr;
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
  if (!window->window_) {
    error = fmt::format("The game could not open its window ({}).", SDL_GetError());
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = fmt::format("The game needs OpenGL ES 3.0, which this display does not offer ({}).",
                        SDL_GetError());
    return nullptr;
  }
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* version = getString ? getString(kGlVersion) : nullptr;
  window->glVersion_ = version ? reinterpret_cast<const char*>(version) : "";
  // Adaptive vsync first (it tears rather than stalls on a late picture), then plain vsync.
  // Off screen there is no display to wait for, whatever the driver says.
  window->vsync_ =
      !window->offscreen_ && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!options.icon.empty() && !window->LoadIcon(options.icon))
    log::Warning("No window icon: {} cannot be read", options.icon.string());
  log::Info("Window {}x{} points, {}x{} pixels, {}, vsync {}", window->size().x, window->size().y,
            window->drawableSize().x, window->drawableSize().y, window->glVersion_,
            window->vsync_ ? "on" : "off");
  current = window.get();
  return window;
}

Window::~Window() {
  if (current == this) current = nullptr;
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

Window* Window::Current() { return current; }

bool Window::LoadIcon(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface) {
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }
  stbi_image_free(pixels);
  return surface != nullptr;
}

glm::ivec2 Window::size() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen == this->fullscreen()) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::Warning("Could not change to {}: {}", fullscreen ? "full screen" : "a window",
                 SDL_GetError());
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void* Window::GetProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

void Window::SetMouseConfined(bool confined) {
  SDL_SetWindowGrab(window_, confined ? SDL_TRUE : SDL_FALSE);
}

void Window::WarpMouse(glm::ivec2 point) { SDL_WarpMouseInWindow(window_, point.x, point.y); }

void Window::SetTextEntry(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace engine
