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

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VANTORR_LSAN 1
#endif
#endif

namespace playtest {
namespace {

// The software renderer keeps two small blocks of a drawn run past its unloading, where the leak
// checker can no longer tell them from ours; what the session itself makes is checked by the
// runs without drawing.
struct DrawnRunAllocations {
#ifdef VANTORR_LSAN
  DrawnRunAllocations() { __lsan_disable(); }
  ~DrawnRunAllocations() { __lsan_enable(); }
#endif
};

TEST(CameraScreen, IsTheWindowsSizeBeforeTheFirstPictureIsDrawn) {
  const std::filesystem::path data = engine::DataFolder() / "camera-screen";
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.seconds = 3;
  options.size = "800x450";
  options.shotsDir = (data / "shots").string();
  options.dataDir = data.string();
  std::vector<glm::ivec2> seen;
  {
    [[maybe_unused]] const DrawnRunAllocations drawn;
    PlaytestSession session(options);
    session.afterTick = [&](engine::World&) {
      if (seen.size() < 3) seen.push_back(engine::Camera::screenSize());
    };
    session.Run([](const LevelReport&) {});
  }
  std::filesystem::remove_all(data);

  ASSERT_EQ(seen.size(), 3u);
  for (const glm::ivec2 size : seen) EXPECT_EQ(size, glm::ivec2(800, 450));
}

}  // namespace
}  // namespace playtest
