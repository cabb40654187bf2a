/*
 * Runs the platform rules that switch game objects off or remove them, using a bare world with one
 * scene. A test adds a rule component, then triggers it by activating the object, calling the
 * component, sending it a message by name or ticking the world. The result is read from
 * activeSelf, or from a reference that turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/core/platform/disable_game_object.h"
#include "game/core/platform/i_os_only_game_object.h"
#include "game/core/platform/low_aspect_ratio_game_object_switch.h"
#include "game/core/platform/runtime_platform_dependent_game_object.h"

namespace game {
namespace {

class PlatformObjectsTest : public ::testing::Test {
 protected:
  PlatformObjectsTest() { world.CreateScene("Main"); }
  // Hands out an object that is still off, so a component's fields can be filled before
  // SetActive(true) makes its rule decide.
  engine::SceneObject& Inactive(const char* name) {
    engine::SceneObject& object = world.CreateObject(name);
    object.SetActive(false);
    return object;
  }
  engine::World world;
};

TEST_F(PlatformObjectsTest, KeepsObjectsByTheRunningPlatformAndTheInversion) {
  struct Row {
    std::vector<RuntimePlatform> platforms;
    bool invert;
    bool kept;
  };
  // An object stays on when "platform is listed" differs from "invert": the third row lists
  // LinuxPlayer, the running platform, and is kept, while the fourth inverts the same match and is
  // switched off.
  const Row rows[] = {
      {{}, false, false},
      {{}, true, true},
      {{RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}, false, true},
      {{RuntimePlatform::LinuxPlayer}, true, false},
      {{RuntimePlatform::LinuxEditor}, false, false},
  };
  for (const Row& row : rows) {
    engine::SceneObject& object = Inactive("Sign");
    auto& rule = object.AddComponent<RuntimePlatformDependentGameObject>();
    rule.supportedPlatforms = row.platforms;
    rule.invertSelection = row.invert;
    object.SetActive(true);
    EXPECT_EQ(object.activeSelf(), row.kept) << row.platforms.size() << row.invert;
  }
}

TEST_F(PlatformObjectsTest, PicksTheLowAspectObjectBelowSixteenByNine) {
  engine::SceneObject& wide = world.CreateObject("Wide");
  engine::SceneObject& narrow = world.CreateObject("Narrow");
  auto& chooser = world.CreateObject("Switch").AddComponent<LowAspectRatioGameObjectSwitch>();
  chooser.defaultGameObject = wide;
  chooser.lowAspectRatioGameObject = narrow;
  chooser.Apply(4.0f / 3.0f);
  EXPECT_TRUE(narrow.activeSelf());
  EXPECT_FALSE(wide.activeSelf());
  // Exactly 16:9 already counts as wide; 4:3, about 1.33 against 1.78, does not.
  chooser.Apply(16.0f / 9.0f);
  EXPECT_FALSE(narrow.activeSelf());
  EXPECT_TRUE(wide.activeSelf());
}

TEST_F(PlatformObjectsTest, DisablesItsTargetOrItselfAndRemovesPhoneOnlyObjects) {
  engine::SceneObject& lamp = world.CreateObject("Lamp");
  auto& switchOff = world.CreateObject("Switch").AddComponent<DisableGameObject>();
  switchOff.target = lamp;
  switchOff.object().Send("Disable");
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_TRUE(switchOff.object().activeSelf());
  auto& self = world.CreateObject("Self").AddComponent<DisableGameObject>();
  // With no target set, the component switches off its own object.
  self.Disable();
  EXPECT_FALSE(self.object().activeSelf());

  // Held as a Ref because the tick destroys the object, and a plain reference would then dangle.
  engine::Ref<engine::SceneObject> phoneOnly = world.CreateObject("Notch");
  phoneOnly->AddComponent<iOSOnlyGameObject>();
  world.Tick();
  EXPECT_FALSE(phoneOnly);
}

}  // namespace
}  // namespace game
