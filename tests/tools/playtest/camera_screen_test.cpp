// The cameras' screen is the window's from the very first update, not only once a picture has
// been drawn: aim, culling and anything else that projects through a camera must see the same
// screen in the first updates of a drawn run as later.

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

TEST(CameraScreen, IsTheWindowsSizeBeforeTheFirstPictureIsDrawn) {
  const std::filesystem::path data = engine::DataFolder() / "camera-screen";
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.seconds = 3;
  options.size = "800x450";
  options.shotsDir = (data / "shots").string();
  options.dataDir = data.string();
  PlaytestSession session(options);
  std::vector<glm::ivec2> seen;
  session.afterTick = [&](engine::World&) {
    if (seen.size() < 3) seen.push_back(engine::Camera::screenSize());
  };
  session.Run([](const LevelReport&) {});
  std::filesystem::remove_all(data);

  ASSERT_EQ(seen.size(), 3u);
  for (const glm::ivec2 size : seen) EXPECT_EQ(size, glm::ivec2(800, 450));
}

}  // namespace
}  // namespace playtest
