/*
 * Holds a picture's pixels on the CPU and records what changed in them. Loaded files and cube maps
 * go through `SetPixels`, which copies the rows, grows the dirty rectangle and raises the version.
 * Once the renderer has uploaded them, `Uploaded` empties the rectangle and may let the copy go,
 * after which only a whole picture is accepted.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/render/gpu/gpu_texture.h"
#include "engine/scene/asset.h"

namespace engine {

// Sizes below 1 become 1. The pixels' size reads the members set before it, so their order in the
// class matters. The whole texture starts dirty, so a first upload covers it even if no pixels
// were set.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0),
      dirty_{0, 0, width_, height_} {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string& error) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The 4 asks for RGBA whatever the file holds, so the size below uses 4 and not `channels`.
  stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!data) {
    error = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
    return nullptr;
  }
  const std::span<const std::uint8_t> pixels{data, static_cast<std::size_t>(width) * height * 4};
  std::shared_ptr<Texture> texture;
  if (file.stem().string().ends_with("_cube")) {
    // A strip of 3072 x 512 passes with faces of 512.
    texture = width == 6 * height ? CubeMap(height, pixels) : nullptr;
    if (!texture)
      error = fmt::format("{}: a cube map is six square faces side by side, not {}x{} pixels",
                          file.string(), width, height);
  } else {
    texture = std::make_shared<Texture>(width, height);
    texture->SetPixels(pixels);
  }
  // `pixels` only views this memory, so it is freed after either branch has copied it.
  stbi_image_free(data);
  return texture;
}

std::shared_ptr<Texture> Texture::CubeMap(int size, std::span<const std::uint8_t> strip) {
  if (size <= 0 || strip.size() != static_cast<std::size_t>(size) * size * 6 * 4) return nullptr;
  auto texture = std::make_shared<Texture>(size * 6, size);
  texture->SetPixels(strip);
  texture->cubeMap_ = true;
  return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  // Made at 1 x 1 and resized afterwards, so that no full-size CPU buffer is allocated for pixels
  // that live on the GPU.
  auto texture = std::make_shared<Texture>(1, 1);
  texture->width_ = std::max(width, 1);
  texture->height_ = std::max(height, 1);
  texture->renderTarget_ = true;
  texture->pixels_.clear();
  return texture;
}

bool Texture::SetPixels(std::span<const std::uint8_t> pixels) {
  return SetPixels(0, 0, width_, height_, pixels);
}

bool Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  if (renderTarget_ || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ ||
      y + height > height_)
    return false;
  const std::size_t row = static_cast<std::size_t>(width) * bytesPerPixel();
  if (pixels.size() != row * height) return false;
  if (pixels_.empty()) {
    // Uploaded and let go: only a whole picture can be set again.
    if (width != width_ || height != height_) return false;
    pixels_.resize(pixels.size());
  }
  for (int line = 0; line < height; ++line) {
    std::memcpy(&pixels_[(static_cast<std::size_t>(y + line) * width_ + x) * bytesPerPixel()],
                &pixels[line * row], row);
  }
  if (dirty_.x0 >= dirty_.x1) {
    dirty_ = {x, y, x + width, y + height};
  } else {
    // One rectangle holds all changes: 0..10 and then 50..70 on both axes gives 0..70, unchanged
    // pixels between them included.
    dirty_ = {std::min(dirty_.x0, x), std::min(dirty_.y0, y), std::max(dirty_.x1, x + width),
              std::max(dirty_.y1, y + height)};
  }
  ++version_;
  return true;
}

void Texture::ClearDirty() { dirty_ = {0, 0, 0, 0}; }

void Texture::Uploaded() {
  ClearDirty();
  if (!keepPixels && !renderTarget_) {
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
}

void Texture::SetGpu(std::unique_ptr<GpuTexture> gpu) { gpu_ = std::move(gpu); }

namespace {
// Textures are assets: content/textures/<path>.png, loaded once per path.
const bool kTextureLoaderRegistered = [] {
  // Runs while the constant is initialised, so no other code has to call it.
  Assets::RegisterLoader<Texture>("textures", {".png"},
                                  [](const std::filesystem::path& file, std::string& error) {
                                    return Texture::LoadPng(file, error);
                                  });
  return true;
}();
}  // namespace

}  // namespace engine
