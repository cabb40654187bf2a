/*
 * Checks the scene fixture that the engine's tests rely on: a scene is written as YAML, its
 * objects are looked up by path, and time advances in fixed ticks that call each component's
 * update. TickCounter turns those ticks into a number, so the tests can tell how far a call ran
 * and where it stopped. Loading waits for the first use, which leaves room to add templates or
 * announce expected errors.
 */
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/storage/log.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"

namespace engine {
namespace {

/// Counts the updates it gets.
class TickCounter : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
REGISTER_COMPONENT(TickCounter, Component);

TEST(TestScene, RunsGameTimeInTicksAndWatchesConditions) {
  TestScene scene(R"(
    name: Clock
    components: [TickCounter]
    children: [{name: Hand, children: [{name: Tip}]}]
  )");
  auto& counter = *scene["Clock"].GetComponent<TickCounter>();
  EXPECT_EQ(&scene["Clock/Hand/Tip"], scene["Clock"].FindChild("Hand/Tip"));
  EXPECT_EQ(scene.Find("Clock/Nothing"), nullptr);

  const int before = counter.updates;
  // 66 updates in 1.1 seconds means 60 ticks a second.
  scene.RunSeconds(1.1f);
  EXPECT_EQ(counter.updates - before, 66);

  // 66 of the 100 updates are done, so the condition comes true after 34 more ticks, within the 60
  // allowed.
  EXPECT_TRUE(scene.Eventually(1.0f, [&] { return counter.updates >= before + 100; }));
  EXPECT_FALSE(scene.Eventually(0.5f, [] { return false; }));
  EXPECT_TRUE(scene.Throughout(0.5f, [&] { return scene["Clock"].active(); }));
  const int last = counter.updates;
  // Fails at the tenth update and must return there: running out the full second would leave the
  // counter at last + 60.
  EXPECT_FALSE(scene.Throughout(1.0f, [&] { return counter.updates < last + 10; }));
  EXPECT_EQ(counter.updates, last + 10);
}

TEST(TestScene, TakesTemplatesGivenBeforeItIsUsed) {
  TestScene scene("{name: Harbour, children: [{template: Props/Crate}]}");
  scene.AddTemplate("Props/Crate", "name: Crate\nposition: [1, 0, 0]\n");
  EXPECT_TRUE(scene.loaded());
  EXPECT_EQ(scene["Harbour/Crate"].localPosition(), glm::vec3(1, 0, 0));
}

TEST(TestScene, AnExpectedErrorLogIsNoFailure) {
  ExpectErrorLog("unknown component 'TickCountr'");
  TestScene scene("{name: Broken, components: [TickCountr]}");
  EXPECT_FALSE(scene.loaded());
  // An assertion that ends the test, because the next line reads element 0.
  ASSERT_EQ(ExpectedErrors::logged().size(), 1u);
  EXPECT_EQ(ExpectedErrors::logged()[0],
            "scenes/TestScene.yaml:1: unknown component 'TickCountr'; did you mean 'TickCounter'?");
}

}  // namespace
}  // namespace engine
