#pragma once

// A picture the GPU samples: a sprite sheet, a glyph atlas, a camera's target. Its pixels live
// on the CPU side too, so a texture can be made, filled and read without a window; the renderer
// uploads only what changed since the last picture (the whole texture or the changed rectangle).
//
// A cube map (a sky, and what shiny things reflect) is a PNG whose name ends in "_cube": a strip
// of six square faces side by side, looking along +x, -x, +y, -y, +z and -z.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureFormat { Rgba8, R8 };

class GpuTexture;

class Texture {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
  ~Texture();

  /// Reads a PNG; empty with `error` set when it cannot.
  static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);
  /// A texture that a camera draws into; its pixels exist only on the GPU.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);
  /// A cube map of six faces of `size` pixels, each a strip of `pixels` (rows from the top);
  /// empty when the pixels do not fit.
  static std::shared_ptr<Texture> CubeMap(int size, std::span<const std::uint8_t> strip);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
  bool isRenderTarget() const { return renderTarget_; }
  /// Six faces side by side; `height()` is a face's side.
  bool isCubeMap() const { return cubeMap_; }
  /// Rows from the top, `bytesPerPixel()` a pixel.
  std::span<const std::uint8_t> pixels() const { return pixels_; }

  /// Replaces every pixel; false (and nothing changes) when the size does not match.
  bool SetPixels(std::span<const std::uint8_t> pixels);
  /// Replaces a rectangle (rows from the top); false when it does not lie inside the texture or
  /// the data does not match its size.
  bool SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
  /// Smooth (bilinear, mipmapped) or crisp sampling.
  bool smooth = true;
  bool repeat = false;
  /// False for a texture that is only ever filled whole from pixels kept elsewhere (a UI
  /// image): its CPU copy is let go once uploaded, so that the picture is not held twice. Until
  /// the next whole `SetPixels`, `pixels()` is then empty and rectangles cannot be set.
  bool keepPixels = true;

  /// Counts changes, so that the renderer uploads only what changed.
  std::uint32_t version() const { return version_; }

  // For the renderer: the part changed since the last upload, and the GPU side.
  struct DirtyRect {
    int x0, y0, x1, y1;
  };
  const DirtyRect& dirty() const { return dirty_; }
  void ClearDirty();
  /// Lets go of the CPU copy when `keepPixels` is off; called once the pixels are uploaded.
  void Uploaded();
  GpuTexture* gpu() const { return gpu_.get(); }
  void SetGpu(std::unique_ptr<GpuTexture> gpu);

 private:
  int width_;
  int height_;
  TextureFormat format_;
  bool renderTarget_ = false;
  bool cubeMap_ = false;
  std::vector<std::uint8_t> pixels_;
  std::uint32_t version_ = 1;
  DirtyRect dirty_;
  std::unique_ptr<GpuTexture> gpu_;
};

}  // namespace engine
