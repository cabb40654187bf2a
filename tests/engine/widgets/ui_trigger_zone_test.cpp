#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_trigger_zone.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// A lock zone in the middle of the screen and an indicator frame that starts off to its right.
constexpr const char* kHud = R"(
- name: UI
  components: [UIRoot: {}]
  children:
    - name: Zone
      components:
        - Widget: {width: 100, height: 100}
        - UiCollider: {}
        - UiTriggerZone: {}
    - name: Frame
      position: [300, 0, 0]
      components:
        - Widget: {width: 40, height: 40}
        - UiCollider: {}
)";

// Stops listening when it goes, before the scene that quits (and so empties the zone) after it.
struct ZoneLog {
  std::vector<std::string> events;
  UiTriggerZone& zone;
  explicit ZoneLog(UiTriggerZone& z) : zone(z) {
    zone.OnZoneEnter.Add([this](UiCollider& c) { events.push_back("enter " + c.object().name()); });
    zone.OnZoneExit.Add([this](UiCollider& c) { events.push_back("exit " + c.object().name()); });
  }
  ~ZoneLog() {
    zone.OnZoneEnter.Clear();
    zone.OnZoneExit.Clear();
  }
};

TEST(UiTriggerZone, HearsAFrameComeInAndLeaveWhateverItsAlphaAndWhenEitherSideGoesInactive) {
  TestScene scene(kHud);
  UiTriggerZone& zone = *scene["UI/Zone"].GetComponent<UiTriggerZone>();
  ZoneLog log(zone);
  SceneObject& frame = scene["UI/Frame"];
  scene.RunTicks(2);
  EXPECT_TRUE(log.events.empty());

  frame.SetLocalPosition({60, 0, 0});  // overlaps the zone's right edge
  frame.GetComponent<Widget>()->SetAlpha(0);
  scene.RunTicks(2);
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter Frame"}));
  ASSERT_EQ(zone.inside().size(), 1u);

  frame.SetActive(false);
  scene.RunTicks(1);
  frame.SetActive(true);
  scene.RunTicks(1);
  scene["UI/Zone"].SetActive(false);
  scene.RunTicks(1);
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"enter Frame", "exit Frame", "enter Frame", "exit Frame"}));
  EXPECT_TRUE(zone.inside().empty());
}

TEST(UiTriggerZone, ATurnedOrScaledFrameCountsByWhereItIsDrawn) {
  TestScene scene(kHud);
  ZoneLog log(*scene["UI/Zone"].GetComponent<UiTriggerZone>());
  SceneObject& frame = scene["UI/Frame"];
  frame.SetLocalPosition({90, 0, 0});  // 20 units clear of the zone's edge at 50
  scene.RunTicks(1);
  EXPECT_TRUE(log.events.empty());
  frame.SetLocalScale(glm::vec3(3));  // now 120 wide: reaches back to 30
  scene.RunTicks(1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter Frame"}));
}

}  // namespace
}  // namespace engine
