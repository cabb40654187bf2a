/*
 * Checks that a mouse position given as a fraction of the window lands on the matching pixel,
 * whatever the window's size.
 */
#include "tools/playtest/virtual_devices.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace playtest {
namespace {

TEST(VirtualDevices, PutsTheMouseAtTheSamePlaceOfAWindowOfAnySize) {
  VirtualDevices hands;
  struct Case {
    glm::ivec2 window;
    glm::vec2 viewport;
    glm::ivec2 pixel;
  };
  // Viewport y runs up while pixel y runs down: 0.75 of 1080 gives (1 - 0.75) * 1080 = 270.
  for (Case c :
       {Case{{1280, 720}, {0.5f, 0.5f}, {640, 360}}, Case{{1920, 1080}, {0.25f, 0.75f}, {480, 270}},
        Case{{2560, 1080}, {1, 0}, {2560, 1080}}, Case{{1024, 768}, {0, 1}, {0, 0}}}) {
    hands.SetWindowSize(c.window);
    hands.MouseAt(c.viewport);
    EXPECT_EQ(hands.mouse(), c.pixel) << c.window.x << "x" << c.window.y;
  }
  // A window resized as a desktop does it takes the mouse along.
  hands.Resize({800, 600});
  hands.MouseAt({0.5f, 0.5f});
  EXPECT_EQ(hands.mouse(), glm::ivec2(400, 300));
}

}  // namespace
}  // namespace playtest
