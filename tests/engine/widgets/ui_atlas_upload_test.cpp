// A sprite atlas is uploaded as soon as it is loaded and its texture stays while unused, so that
// the picture that first (or again) shows one of its sprites uploads nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/sprite_atlas.h"
#include "engine/widgets/ui_presenter.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{64, 64};
// More pictures than an unused UI texture is otherwise kept for.
constexpr int kIdlePictures = 700;

TEST(UiAtlasUpload, ALoadedAtlasIsUploadedAtOnceAndKeptWhileUnused) {
  std::string error;
  std::unique_ptr<HeadlessGl> gl = HeadlessGl::Create(kSize, error);
  if (!gl) GTEST_SKIP() << "no GLES 3 context: " << error;
  const std::filesystem::path content = GameContentFolder();
  SetContentFolder(content);
  Renderer renderer(Renderer::Options{content / "shaders"});
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  TestScene scene(R"(
name: Card
components: [UIRoot: {}]
children:
  - name: Key
    active: false
    components: [UISprite: {atlas: glyphs, sprite: key_w, width: 32, height: 32}]
)");
  scene.RunTicks(1);
  UiPresenter presenter;
  auto picture = [&] {
    presenter.Present(renderer, kSize);
    renderer.Draw(scene.world(), 1, kSize);
  };
  picture();

  const std::int64_t before = GpuTexture::uploads();
  SpriteAtlas::Preload("glyphs");
  picture();
  const std::int64_t loaded = GpuTexture::uploads();
  EXPECT_GT(loaded, before) << "the atlas is uploaded by the first picture after its load";

  for (int i = 0; i < kIdlePictures; ++i) picture();
  scene["Card/Key"].SetActive(true);
  scene.RunTicks(1);
  picture();
  EXPECT_EQ(GpuTexture::uploads(), loaded) << "showing its sprite uploads nothing again";
}

TEST(UiAtlasUpload, AnAtlasTakesTheSmallestShapeNotASquareTwiceItsSize) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "pair";
  std::filesystem::create_directories(folder);
  // Two pictures that fill a 512 by 256 image side by side (with their padding).
  const std::vector<std::uint8_t> rgba(252 * 252 * 4, 200);
  ASSERT_TRUE(WritePng(folder / "a.png", rgba, {252, 252}));
  ASSERT_TRUE(WritePng(folder / "b.png", rgba, {252, 252}));
  std::string error;
  std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(folder, error);
  ASSERT_TRUE(atlas) << error;
  EXPECT_EQ(atlas->image()->width() * atlas->image()->height(), 512 * 256);
  const AtlasSprite* a = atlas->Find("a");
  const AtlasSprite* b = atlas->Find("b");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), glm::ivec2(252, 252));
  EXPECT_FALSE(a->pixels.Overlaps(b->pixels));
}

}  // namespace
}  // namespace engine
