// Uploads textures into a GLES 3 context without a display and reads their levels back.

#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/headless_gl.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

class GpuTextureTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    gl_ = HeadlessGl::Create({8, 8}, error);
    if (!gl_) GTEST_SKIP() << "no GLES 3 context: " << error;
  }

  // The RGBA texels of one level of a 2D texture or of a cube map's face.
  static std::vector<std::uint8_t> Level(GLuint texture, GLenum target, int level, int width,
                                         int height) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, texture, level);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
              static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
  }

  std::unique_ptr<HeadlessGl> gl_;
};

// Levels of a 3 x 2 texture: 1 x 1 at level 1, the mean of the four texels of the first two
// columns (the odd third column is left to the texel beside it).
TEST_F(GpuTextureTest, ASmoothTexturesLevelsAreTheMeansOfTheTexelsUnderThem) {
  Texture texture(3, 2);
  const std::vector<std::uint8_t> pixels = {
      0,  0,  0,  255, 100, 40, 8, 255, 200, 200, 200, 0,  // top row
      20, 60, 10, 255, 40,  20, 2, 255, 200, 200, 200, 0,  // bottom row
  };
  ASSERT_TRUE(texture.SetPixels(pixels));
  const GLuint name = GpuTexture::Sync(texture).texture();
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  const std::vector<std::uint8_t> one = Level(name, GL_TEXTURE_2D, 1, 1, 1);
  EXPECT_EQ(one, (std::vector<std::uint8_t>{40, 30, 5, 255}));
}

TEST_F(GpuTextureTest, ACubeMapsFacesEachGetTheirOwnSmallerLevels) {
  // Six faces of 2 x 2 side by side, face f filled with 40 * f in red and 255 - 40 * f in green.
  constexpr int kSide = 2;
  std::vector<std::uint8_t> strip(static_cast<std::size_t>(6) * kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < 6 * kSide; ++x) {
      const int face = x / kSide;
      std::uint8_t* texel = &strip[(static_cast<std::size_t>(y) * 6 * kSide + x) * 4];
      texel[0] = static_cast<std::uint8_t>(40 * face + x % kSide * 2 + y);
      texel[1] = static_cast<std::uint8_t>(255 - 40 * face);
      texel[2] = 0;
      texel[3] = 255;
    }
  const std::shared_ptr<Texture> cube = Texture::CubeMap(kSide, strip);
  ASSERT_TRUE(cube);
  const GLuint name = GpuTexture::Sync(*cube).texture();

  for (int face = 0; face < 6; ++face) {
    const std::vector<std::uint8_t> one =
        Level(name, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 1, 1, 1);
    // The face's four reds are 40f + {0, 2, 1, 3}: their mean, rounded, is 40f + 2.
    EXPECT_EQ(one, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(40 * face + 2),
                                              static_cast<std::uint8_t>(255 - 40 * face), 0, 255}))
        << "face " << face;
  }
}

// A 4 x 1 strip: its levels go on to 1 x 1, each made from the level above it, and a change to a
// part of the texture made after its first upload reaches its smaller levels too.
TEST_F(GpuTextureTest, ASmoothTexturesLevelsReachOneTexelAndFollowALaterChange) {
  Texture texture(4, 1);
  ASSERT_TRUE(texture.SetPixels(
      std::vector<std::uint8_t>{0, 0, 0, 255, 40, 80, 0, 255, 120, 0, 8, 255, 200, 4, 8, 255}));
  const GLuint name = GpuTexture::Sync(texture).texture();
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // Level 1: (20, 40, 0) and (160, 2, 8); level 2 their mean, rounded half up.
  EXPECT_EQ(Level(name, GL_TEXTURE_2D, 1, 2, 1),
            (std::vector<std::uint8_t>{20, 40, 0, 255, 160, 2, 8, 255}));
  EXPECT_EQ(Level(name, GL_TEXTURE_2D, 2, 1, 1), (std::vector<std::uint8_t>{90, 21, 4, 255}));

  ASSERT_TRUE(texture.SetPixels(0, 0, 1, 1, std::vector<std::uint8_t>{40, 0, 0, 255}));
  GpuTexture::Sync(texture);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(Level(name, GL_TEXTURE_2D, 1, 2, 1),
            (std::vector<std::uint8_t>{40, 40, 0, 255, 160, 2, 8, 255}));
  EXPECT_EQ(Level(name, GL_TEXTURE_2D, 2, 1, 1), (std::vector<std::uint8_t>{100, 21, 4, 255}));
}

}  // namespace
}  // namespace engine
