/*
 * Brings the GL copy of a texture up to date with its pixels. Sync makes a new copy when there is
 * none or the size has changed, then takes one of three paths: a cube map sent whole, a camera
 * target that gets storage but no pixels, or a plain image of which only the changed rectangle is
 * sent. Cube maps and smooth colour images also get their smaller levels, computed on the CPU from
 * the full pixels.
 */
#include "engine/render/gpu/gpu_texture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// A zero name was never made: framebuffer and depth buffer exist only for camera targets.
GpuTexture::~GpuTexture() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (texture_) glDeleteTextures(1, &texture_);
}

namespace {

// The smaller levels of a mipmapped texture are made here, each texel the mean of the (up to) four
// under it, and not by glGenerateMipmap: the software renderer makes those with a shader of its
// own that it compiles the first time, and again for each new kind of texture (power-of-two
// sides or not, a cube map), costing the game's thread 60 to 80 ms in the middle of play.
void UploadLowerLevels(GLenum target, int width, int height, const std::uint8_t* base,
                       int rowPixels) {
  constexpr int kChannels = 4;
  std::vector<std::uint8_t> above;
  std::vector<std::uint8_t> level;
  // The first pass reads the caller's pixels, whose rows may be wider than the image, as in a cube
  // strip. Later passes read the level just made, which is tightly packed.
  const std::uint8_t* source = base;
  int stride = rowPixels;
  // Runs until both sides are 1, which a complete mipmap needs: 8x2 gives 4x1, 2x1 and 1x1. A 1x1
  // base needs no further levels.
  for (int mip = 1; width > 1 || height > 1; ++mip) {
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    level.resize(static_cast<std::size_t>(w) * h * kChannels);
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* row0 = source + static_cast<std::size_t>(2 * y) * stride * kChannels;
      // The clamp matters when the height is already 1: row 1 does not exist, so row 0 counts
      // twice. x1 does the same for a width of 1.
      const std::uint8_t* row1 =
          source + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * stride * kChannels;
      std::uint8_t* out = level.data() + static_cast<std::size_t>(y) * w * kChannels;
      for (int x = 0; x < w; ++x) {
        const int x0 = 2 * x * kChannels;
        const int x1 = std::min(2 * x + 1, width - 1) * kChannels;
        // The sum is an int, so four bytes cannot overflow it, and adding 2 rounds to nearest: 0,
        // 0, 1, 1 gives 4 / 4 = 1 where plain division would give 0.
        for (int c = 0; c < kChannels; ++c)
          out[x * kChannels + c] = static_cast<std::uint8_t>(
              (row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
      }
    }
    glTexImage2D(target, mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    // The swap keeps this level as the next pass's input and reuses the older buffer for output.
    // source has to be taken again, since above now holds other memory.
    above.swap(level);
    source = above.data();
    stride = w;
    width = w;
    height = h;
  }
}

// Six faces from a strip, each face's rows read out of the strip's wide rows.
void UploadCube(const Texture& texture, GLuint name) {
  // The strip's height is the side of a face, and face n starts n * size texels into each row.
  const int size = texture.height();
  glBindTexture(GL_TEXTURE_CUBE_MAP, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // With the row length set to the strip's width, GL steps over the other five faces between rows,
  // so no face has to be copied out first.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
  for (int face = 0; face < 6; ++face) {
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, face * size);
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, size, size, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
  }
  // Reset before the smaller levels are sent: those are tightly packed, and with the strip's row
  // length GL would read beyond them.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  for (int face = 0; face < 6; ++face)
    UploadLowerLevels(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, size, size,
                      texture.pixels().data() + static_cast<std::size_t>(face) * size * 4,
                      texture.width());
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
}

std::int64_t uploadCount = 0;

}  // namespace

std::int64_t GpuTexture::uploads() { return uploadCount; }

GpuTexture& GpuTexture::Sync(Texture& texture) {
  GpuTexture* gpu = texture.gpu();
  // A change of size counts as fresh and yields a new object with new GL names, so names kept from
  // an earlier call must not be reused.
  const bool fresh = !gpu || gpu->width_ != texture.width() || gpu->height_ != texture.height();
  if (fresh) {
    texture.SetGpu(std::unique_ptr<GpuTexture>(new GpuTexture()));
    gpu = texture.gpu();
    gpu->width_ = texture.width();
    gpu->height_ = texture.height();
    glGenTextures(1, &gpu->texture_);
  }
  if (texture.isCubeMap()) {
    // For a cube map the rectangle only tells that something changed; all six faces are sent
    // again.
    if (fresh || texture.dirty().x1 > texture.dirty().x0) {
      UploadCube(texture, gpu->texture_);
      ++uploadCount;
    }
    texture.Uploaded();
    return *gpu;
  }
  glBindTexture(GL_TEXTURE_2D, gpu->texture_);
  const bool r8 = texture.format() == TextureFormat::R8;
  const GLenum format = r8 ? GL_RED : GL_RGBA;
  // R8 rows take one byte per texel. With GL's default alignment of 4, a row 5 wide would be read
  // as 8 bytes and the image would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (texture.isRenderTarget()) {
    if (fresh) {
      // Storage only, as the contents come from drawing. This path sends no pixels and so leaves
      // the upload count alone.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
      // GL's default minifying filter expects mipmaps; with just level 0 the texture would be
      // incomplete and could not be sampled properly.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glGenRenderbuffers(1, &gpu->depth_);
      glBindRenderbuffer(GL_RENDERBUFFER, gpu->depth_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, texture.width(),
                            texture.height());
      glGenFramebuffers(1, &gpu->framebuffer_);
      glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu->texture_, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu->depth_);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return *gpu;
  }
  const Texture::DirtyRect& dirty = texture.dirty();
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 format, GL_UNSIGNED_BYTE, texture.pixels().data());
  } else if (dirty.x1 > dirty.x0 && dirty.y1 > dirty.y0) {
    // The pixel pointer stays at the start of the image, and these settings lead GL to the
    // rectangle: x0 of 8 and x1 of 24 read 16 texels from the 8th on in each row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, dirty.x0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, dirty.y0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.x0, dirty.y0, dirty.x1 - dirty.x0, dirty.y1 - dirty.y0,
                    format, GL_UNSIGNED_BYTE, texture.pixels().data());
    // Unpack settings belong to the context, not the texture, so left set they would skew the next
    // upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  }
  if (fresh || (dirty.x1 > dirty.x0)) {
    ++uploadCount;
    // R8 is left out because UploadLowerLevels reads four bytes per texel. Even a small changed
    // rectangle remakes all the smaller levels from the whole image.
    const bool mip = texture.smooth && !r8;
    if (mip)
      UploadLowerLevels(GL_TEXTURE_2D, texture.width(), texture.height(), texture.pixels().data(),
                        texture.width());
    glTexParameteri(
        GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
        mip ? GL_LINEAR_MIPMAP_LINEAR : (texture.smooth || r8 ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.smooth || r8 ? GL_LINEAR : GL_NEAREST);
    // repeat and smooth are read only along with an upload, so a change to either shows after the
    // next one.
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (r8) {
      // A glyph atlas: coverage in red reads as white with that alpha.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    }
  }
  texture.Uploaded();
  glBindTexture(GL_TEXTURE_2D, 0);
  return *gpu;
}

}  // namespace engine
