#pragma once

// Draws the picture: the program's loop calls `Draw` once per picture with how far the present
// moment lies between the last two ticks. Cameras draw in depth order (sky, sea, models, effects,
// lines), then the UI pass, over the panel colour when no camera is on. Without a GL context the
// renderer is headless: it draws nothing, and everything the game observes (cameras, bounds,
// particles, trails) still works.
//
// Depth precision holds from a few units to a far plane of 1,000,000: where the driver allows,
// the world is drawn with a reversed depth range into a floating-point depth buffer, and then
// copied to the window's framebuffer (which should be single-sampled).
//
//   Renderer renderer;                       // once the window's GLES 3 context is current
//   renderer.Initialize(error);              // compiles every shader for the quality in use
//   ... each picture:
//   widgets.Draw(renderer.ui());             // the UI's quads for this picture
//   renderer.Draw(world, blend, drawable);   // blend: how far past the last tick, 0..1
//   window.Swap();

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class UiBatch;
class World;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;     ///< Renderers skipped by the view or a cull distance.
  int farModels = 0;  ///< Renderers drawn with their simpler far model.
  int cameras = 0;
  int cameraSorts =
      0;  ///< 1 when the camera order was made again (a camera came, went or moved in depth).
  int uiIndexUploads = 0;  ///< 1 when the UI's index buffer had to grow.
  float milliseconds = 0;  ///< Time spent in the last Draw.
};

class Renderer {
 public:
  struct Options {
    /// Empty: the content folder's "shaders".
    std::filesystem::path shaderFolder;
    /// Multisampling at the highest quality (0 or 1: none). Mesa's software renderer spends
    /// about 11 ms a picture more on 4 samples at 1280x720, so it is off unless asked for.
    int samplesAtMax = 0;
    /// Finds GL extension functions for the current context (the platform's loader); empty
    /// uses EGL's.
    std::function<void*(const char*)> getProcAddress;
  };

  Renderer();
  explicit Renderer(Options options);
  /// The renderer that draws the game's pictures, or null (without a window, in most tests).
  static Renderer* Current();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Compiles every shader for the quality in use (the other's follow, one a picture) when a
  /// GL context is current. Without one the renderer stays headless and this returns true; a
  /// shader that fails is an error.
  bool Initialize(std::string& error);
  bool headless() const;

  void Draw(World& world, float interpolation, glm::ivec2 drawableSize);
  const RenderStats& stats() const { return stats_; }

  /// Quads for the UI pass of the next picture; emptied after it is drawn.
  UiBatch& ui();

  /// The last picture (the screen, or `camera`'s target) as RGBA rows from the top.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size, Camera* camera = nullptr);
  /// Draws the world again at `scale` (1..4) times the last drawable size and writes it to a PNG;
  /// `transparent` keeps the background's alpha. False when headless or the file fails.
  bool Capture(World& world, const std::filesystem::path& file, int scale = 1,
               Camera* camera = nullptr, bool transparent = false);
  /// As Capture, into RGBA rows from the top instead of a file.
  bool CapturePixels(World& world, std::vector<std::uint8_t>& rgba, glm::ivec2& size, int scale = 1,
                     Camera* camera = nullptr, bool transparent = false);
  /// Captures the next picture drawn, after it is drawn.
  void CaptureNext(std::filesystem::path file, int scale = 1);

  /// Something drawn over the UI at the end of every picture (the developer overlay), with GL
  /// bound to the picture's framebuffer and viewport, blending on and depth off; the size is in
  /// pixels. Returns an id for RemoveOverlay.
  static int AddOverlay(std::function<void(glm::ivec2 size)> draw);
  /// Pictures drawn so far by any renderer with a GL context, for frame-rate counters.
  static std::int64_t picturesDrawn();
  static void RemoveOverlay(int id);

 private:
  struct State;
  void DrawAll(World& world, float interpolation, glm::ivec2 size, unsigned targetFramebuffer,
               bool transparent);
  void DrawCamera(Camera& camera, float interpolation, unsigned framebuffer, glm::ivec2 size,
                  bool transparent);
  const std::vector<Camera*>& SortedCameras();

  std::unique_ptr<State> state_;
  RenderStats stats_;
};

/// Writes RGBA rows from the top as a PNG; false when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba,
              glm::ivec2 size);

}  // namespace engine
