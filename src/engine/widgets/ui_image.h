#pragma once

// `UiImage` is a picture that widgets draw from: a packed sprite atlas, a glyph atlas, a texture
// widget's pixels. Its pixels live on the CPU side, rows from the top; `version` counts changes
// so that whatever puts them on the GPU uploads only when they changed. Single-channel images
// hold coverage (glyphs) and draw as white with that alpha.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class UiImage {
 public:
  enum class Format { Rgba8, Alpha8 };
  /// A rectangle of pixels, from (x0, y0) to before (x1, y1), rows from the top.
  struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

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
  /// Every pixel may have changed.
  void Touch() {
    ++version_;
    wholeAt_ = version_;
  }
  /// Only the pixels of this rectangle (rows from the top) changed.
  void Touch(int x, int y, int width, int height) {
    ++version_;
    recent_[version_ % kRecent] =
        width > 0 && height > 0 ? Region{x, y, x + width, y + height} : Region{};
  }
  std::uint32_t version() const { return version_; }
  /// What changed after `version`: the rectangle that holds every change since then (empty when
  /// nothing did), or false when the image must be taken whole (it was touched whole since, or
  /// too many changes ago to tell).
  bool ChangedSince(std::uint32_t version, Region& changed) const {
    if (version < wholeAt_ || version > version_ || version_ - version > kRecent) return false;
    changed = {};
    for (std::uint32_t v = version + 1; v <= version_; ++v) {
      const Region& r = recent_[v % kRecent];
      if (r.x1 <= r.x0) continue;
      changed = changed.x1 <= changed.x0
                    ? r
                    : Region{std::min(changed.x0, r.x0), std::min(changed.y0, r.y0),
                             std::max(changed.x1, r.x1), std::max(changed.y1, r.y1)};
    }
    return true;
  }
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
  // The rectangles of the latest changes, by version, and the last version touched whole.
  static constexpr std::uint32_t kRecent = 64;
  std::array<Region, kRecent> recent_{};
  std::uint32_t wholeAt_ = 1;
};

}  // namespace engine
