#pragma once

// `UiImage` is a picture that widgets draw from: a packed sprite atlas, a glyph atlas, a texture
// widget's pixels. Its pixels live on the CPU side, rows from the top; `version` counts changes
// so that whatever puts them on the GPU uploads only when they changed. Single-channel images
// hold coverage (glyphs) and draw as white with that alpha.

#include <cstdint>
#include <vector>

namespace engine {

class UiImage {
 public:
  enum class Format { Rgba8, Alpha8 };

  UiImage(int width, int height, Format format)
      : width_(width),
        height_(height),
        format_(format),
        pixels_(static_cast<std::size_t>(width) * height * (format == Format::Rgba8 ? 4 : 1)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  int bytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  /// Writable pixels; call `Touch` after changing them.
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  void Touch() { ++version_; }
  std::uint32_t version() const { return version_; }
  /// Never shared by two images of one run, unlike an address.
  std::uint64_t id() const { return id_; }
  /// Smooth (bilinear) or crisp sampling.
  bool smooth = true;
  /// Its texture is made as soon as the image is known and stays while the image lives, used or
  /// not: for the few shared pictures (sprite atlases) whose upload would stall a picture.
  bool resident = false;

 private:
  static std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
  }

  int width_;
  int height_;
  Format format_;
  std::uint64_t id_ = NextId();
  std::vector<std::uint8_t> pixels_;
  std::uint32_t version_ = 1;
};

}  // namespace engine
