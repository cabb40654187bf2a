// The scenes the game ships with, in the order the program opens them: the loader first, which
// loads the main scene by its place in the list and then makes it active by its name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/testing/game_content.h"
#include "game/core/config/ql_config.h"

namespace game {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();

TEST(ShippedScenes, OpenWithTheLoaderAndLoadTheMainSceneSecond) {
  engine::ContentLibrary library(kContent);
  const std::vector<std::string> build = library.BuildList();
  ASSERT_GE(build.size(), 2u);
  EXPECT_EQ(build[0], QLConfig::LoaderSceneFileName);
  EXPECT_EQ(build[1], QLConfig::MainSceneFileName);
}

}  // namespace
}  // namespace game
