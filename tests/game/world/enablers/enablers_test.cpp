/*
 * Checks components that switch objects or models on and off: a segmented bar, a random tip
 * chooser, remote switches and a random model picker. LinearEnabler is driven through its methods,
 * while the others act when their own object is activated or deactivated, so those tests toggle
 * SetActive and look at the targets. Bar builds the scene text for the segment tests and Lit
 * counts the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/model_renderer.h"
#include "engine/testing/test_scene.h"
#include "game/world/enablers/linear_enabler.h"
#include "game/world/enablers/random_game_object_enabler.h"
#include "game/world/enablers/random_mesh_picker.h"
#include "game/world/enablers/remote_disable_game_objects.h"
#include "game/world/enablers/remote_enable_other_game_object.h"

namespace game {
namespace {

using engine::TestScene;

// A bar of `count` segments S0.. under "Bar", whose LinearEnabler lists them in order.
std::string Bar(int count, const std::string& fields = "") {
  std::string children, list;
  for (int i = 0; i < count; ++i) {
    children += (i ? ", " : "") + std::string("{name: S") + std::to_string(i) + "}";
    list += (i ? ", " : "") + std::string("S") + std::to_string(i);
  }
  return "{name: Bar, children: [" + children + "], components: [LinearEnabler: {gameObjects: [" +
         list + "]" + fields + "}]}";
}

int Lit(TestScene& scene, int count) {
  int lit = 0;
  for (int i = 0; i < count; ++i) lit += scene["Bar/S" + std::to_string(i)].activeSelf();
  return lit;
}

TEST(LinearEnablerTest, DisplayLightsTheSegmentsBelowTheValue) {
  struct Case {
    int segments, value, lit;
  };
  // A segment lights when the value exceeds its index times the whole-number share 100 / count.
  // With five segments the share is 20, so 20 lights one and 21 lights two; with three it is 33,
  // so 34 lights two.
  const Case cases[] = {{5, 0, 0}, {5, 1, 1}, {5, 20, 1}, {5, 21, 2}, {5, 100, 5}, {3, 34, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.segments) + " segments, " + std::to_string(c.value));
    TestScene scene(Bar(c.segments));
    auto& bar = *scene["Bar"].GetComponent<LinearEnabler>();
    EXPECT_EQ(Lit(scene, c.segments), 0);  // all off at start
    bar.Display(c.value);
    EXPECT_EQ(Lit(scene, c.segments), c.lit);
    EXPECT_EQ(bar.inputValue, c.value);
  }
}

TEST(LinearEnablerTest, LiveUpdateCountsFromTheTopAndIgnoresTheValueItShows) {
  TestScene scene(Bar(3));
  auto& bar = *scene["Bar"].GetComponent<LinearEnabler>();
  // The thresholds run the other way from Display: S0 needs more than 100 - 99 = 1, S1 more than
  // 100 - 66 = 34 and S2 more than 67. So 34 lights S0 alone, and with no time step the whole walk
  // ends inside the call.
  bar.LiveUpdate(34);  // 34 > 100 - 3 × 33 only
  EXPECT_TRUE(scene["Bar/S0"].activeSelf());
  EXPECT_EQ(Lit(scene, 3), 1);
  EXPECT_EQ(bar.previousInputValue(), 34);

  TestScene slow(Bar(4, ", timeStep: 1"));
  auto& stepped = *slow["Bar"].GetComponent<LinearEnabler>();
  stepped.LiveUpdate(100);
  // With a time step the walk starts at the last segment, lights it at once and moves one segment
  // towards S0 per second.
  EXPECT_TRUE(slow["Bar/S3"].activeSelf());
  slow.RunSeconds(0.5f);
  stepped.LiveUpdate(100);  // no restart: the walk goes on where it was
  slow.RunSeconds(0.6f);
  // At 1.1 s the second segment is lit. Had the repeated value restarted the walk at 0.5 s, it
  // would not be due until 1.5 s.
  EXPECT_EQ(Lit(slow, 4), 2);
  slow.RunSeconds(3);
  EXPECT_EQ(Lit(slow, 4), 4);
}

TEST(LinearEnablerTest, CountUpLightsOneSegmentPerFrame) {
  TestScene scene(Bar(4));
  auto& bar = *scene["Bar"].GetComponent<LinearEnabler>();
  bar.Display(100);
  // The bar is full beforehand, so finding one lit segment right after the call shows that CountUp
  // clears the bar and lights the first segment without waiting for a frame.
  bar.CountUp(100);
  for (int lit = 1; lit <= 4; ++lit) {
    EXPECT_EQ(Lit(scene, 4), lit);
    scene.RunTicks(1);
  }
  EXPECT_EQ(Lit(scene, 4), 4);

  // A bar with no segments must survive all three entry points, and its share per unit is 0
  // instead of a division by zero.
  TestScene empty(R"({name: Bar, components: [LinearEnabler: {}]})");
  auto& none = *empty["Bar"].GetComponent<LinearEnabler>();
  none.CountUp(50);
  none.LiveUpdate(70);
  none.Display(20);
  EXPECT_EQ(none.percentagePerUnit(), 0);
  empty.RunTicks(3);
}

TEST(RandomGameObjectEnablerTest, ShowsEachObjectOncePerRoundStartingWithTheFirst) {
  TestScene scene(R"(
- {name: A, active: false}
- {name: B, active: false}
- {name: C, active: false}
- {name: D, active: false}
- name: Tips
  active: false
  components: [RandomGameObjectEnabler: {gameObjectList: [/A, /B, /C, /D],
                                         alwaysStartWithFirstTip: true}]
)");
  auto& tips = *scene["Tips"].GetComponent<RandomGameObjectEnabler>();
  for (int round = 0; round < 2; ++round) {
    std::set<std::string> shown;
    // Four enablings make one round. Four different names in the set mean no repeats within it,
    // and the second round shows that the list is refilled and starts with A again.
    for (int enable = 0; enable < 4; ++enable) {
      scene["Tips"].SetActive(true);
      ASSERT_NE(tips.currentGameObject(), nullptr);
      const std::string name = tips.currentGameObject()->name();
      if (enable == 0) EXPECT_EQ(name, "A");
      shown.insert(name);
      int visible = 0;
      for (const char* tip : {"A", "B", "C", "D"}) visible += scene[tip].activeSelf();
      // Only one tip may be visible, so the one from the previous enabling must have been hidden.
      EXPECT_EQ(visible, 1);
      scene["Tips"].SetActive(false);
    }
    EXPECT_EQ(shown.size(), 4u);
  }
}

TEST(RemoteSwitchesTest, SwitchTheirListsByModeAndFunction) {
  TestScene scene(R"(
- {name: Sign}
- {name: Lamp, active: false}
- {name: Flag, active: false}
- name: Hider
  active: false
  components: [RemoteDisableGameObjects: {enablingMode: Both, remoteGameObjects: [/Sign]}]
- name: Shower
  active: false
  components: [RemoteEnableOtherGameObject: {enablingMode: Timer, delayTime: 1,
                                             remoteGameObjects: [/Lamp]}]
- name: Toggler
  active: false
  components: [RemoteEnableOtherGameObject: {function: Toggle, remoteGameObjects: [/Flag]}]
)");
  // In mode Both, enabling hides the listed object and disabling shows it again.
  scene["Hider"].SetActive(true);
  EXPECT_FALSE(scene["Sign"].activeSelf());
  scene["Hider"].SetActive(false);
  EXPECT_TRUE(scene["Sign"].activeSelf());

  // Time passes before Shower is enabled, so the lamp staying off at 0.9 s shows that the
  // one-second delay counts from enabling, not from the start of the scene.
  scene.RunSeconds(2);
  scene["Shower"].SetActive(true);
  scene.RunSeconds(0.9f);
  EXPECT_FALSE(scene["Lamp"].activeSelf());
  scene.RunSeconds(0.2f);
  EXPECT_TRUE(scene["Lamp"].activeSelf());

  scene["Toggler"].SetActive(true);
  EXPECT_TRUE(scene["Flag"].activeSelf());
  // Going off and on again flips the flag once. If disabling toggled it too, the two flips would
  // cancel and the flag would still be active.
  scene["Toggler"].SetActive(false);
  scene["Toggler"].SetActive(true);
  EXPECT_FALSE(scene["Flag"].activeSelf());
}

TEST(RandomMeshPickerTest, EachEnablingDrawsAnyModelOfTheListTheLastOneToo) {
  TestScene scene(R"(
name: Floe
components:
  - ModelRenderer: {model: props/crate}
  - RandomMeshPicker: {meshes: [props/debris_ice, props/buoy]}
)");
  scene.Build();
  engine::SceneObject& floe = scene["Floe"];
  const auto& picker = *floe.GetComponent<RandomMeshPicker>();
  const auto& renderer = *floe.GetComponent<engine::ModelRenderer>();
  std::set<const engine::Model*> shown;
  // With two equally likely models, twenty draws miss one of them about once in 500,000 runs. The
  // exact set comparison also shows that the crate the renderer began with does not remain after
  // an enabling.
  for (int enabling = 0; enabling < 20; ++enabling) {
    floe.SetActive(false);
    floe.SetActive(true);
    shown.insert(renderer.model.get());
  }
  EXPECT_EQ(shown,
            (std::set<const engine::Model*>{picker.meshes[0].get(), picker.meshes[1].get()}));
}

}  // namespace
}  // namespace game
