// Pointing at the entries of a scroll view: the pointer moves the key focus, not the list.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_scroll_view.h"
#include "ui_test_devices.h"

namespace engine {
namespace {

// A window 200 high over ten rows 60 apart: the fourth row shows only its top 15 units.
std::string List() {
  std::string rows;
  for (int i = 0; i < 10; ++i)
    rows += std::string(i ? ", " : "") + "{name: Row" + std::to_string(i) + ", position: [0, " +
            std::to_string(70 - 60 * i) +
            ", 0], components: [Widget: {width: 380, height: 50}, UiCollider: {}, "
            "UIDragScrollView: {}, UIKeyNavigation: {}]}";
  return R"(
- name: UI
  components: [UIRoot: {}]
  children:
    - name: Window
      components:
        - UIPanel: {clipping: true, clipSize: [400, 200]}
        - UIScrollView: {movement: Vertical, wheelStep: 40}
        - UiCollider: {followWidget: false, size: [400, 200]}
      children: [)" +
         rows + "]\n";
}

TEST(UiHoverScroll, PointingAtARowHalfOutOfTheWindowLeavesTheListWhereItIs) {
  TestScene scene(List());
  TestDevices devices(scene);
  SceneObject& window = scene["UI/Window"];
  devices.MoveTo({0, -50});  // onto the third row, wholly in the window
  scene.RunTicks(1);
  const glm::vec3 before = window.position();
  devices.MoveTo({0, -95});
  scene.RunTicks(1);
  EXPECT_EQ(UiEventSystem::Get().hovered(), &scene["UI/Window/Row3"]);
  EXPECT_EQ(window.position(), before) << "the list scrolled under a pointer that only moved";
}

}  // namespace
}  // namespace engine
