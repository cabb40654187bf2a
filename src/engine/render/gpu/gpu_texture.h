#pragma once

// The GPU side of a Texture: the GL texture, and for a camera target its framebuffer with a
// depth buffer. Made and updated by the renderer only, while a GL context is current.

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

class Texture;

class GpuTexture {
 public:
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  /// Makes or updates the GPU copy of `texture` (only its changed rectangle); returns it bound
  /// to nothing.
  static GpuTexture& Sync(Texture& texture);

  GLuint texture() const { return texture_; }
  GLuint framebuffer() const { return framebuffer_; }

  /// Textures made or updated (any rectangle of one) since the program started.
  static std::int64_t uploads();

 private:
  GpuTexture() = default;

  GLuint texture_ = 0;
  GLuint depth_ = 0;
  GLuint framebuffer_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
