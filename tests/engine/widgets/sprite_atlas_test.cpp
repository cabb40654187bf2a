// The shipped sprite folders packed into their images: every sprite inside its image, none on
// another, and the image no bigger than its sprites need.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/widgets/sprite_atlas.h"

namespace engine {
namespace {

TEST(SpriteAtlas, PacksEachShippedFolderSnuglyWithNoSpriteOverAnother) {
  const std::filesystem::path content = GameContentFolder();
  for (const char* folder : {"map", "logo", "menu", "hud", "glyphs"}) {
    SCOPED_TRACE(folder);
    std::string error;
    const std::shared_ptr<SpriteAtlas> atlas =
        SpriteAtlas::Load(content / "sprites" / folder, error);
    ASSERT_TRUE(atlas) << error;
    const UiImage& image = *atlas->image();
    double used = 0;
    std::vector<Rect> placed;
    for (const auto& file : std::filesystem::directory_iterator(content / "sprites" / folder)) {
      if (file.path().extension() != ".png") continue;
      const std::string name = file.path().stem().string();
      const AtlasSprite* sprite = atlas->Find(name);
      ASSERT_NE(sprite, nullptr) << name;
      const Rect r = sprite->pixels;
      EXPECT_GE(r.xMin(), 0);
      EXPECT_GE(r.yMin(), 0);
      EXPECT_LE(r.xMax(), image.width()) << name;
      EXPECT_LE(r.yMax(), image.height()) << name;
      for (const Rect& other : placed)
        EXPECT_FALSE(r.xMin() < other.xMax() && other.xMin() < r.xMax() &&
                     r.yMin() < other.yMax() && other.yMin() < r.yMax())
            << name << " lies on another sprite";
      placed.push_back(r);
      used += static_cast<double>(r.width) * r.height;
    }
    // Shelves leave gaps, but not three quarters of the image.
    EXPECT_GT(used / (static_cast<double>(image.width()) * image.height()), 0.4);
  }
}

}  // namespace
}  // namespace engine
