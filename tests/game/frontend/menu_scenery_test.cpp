/*
 * Checks that the menu scenery's view follows whether a level is active, by switching one level
 * object on and off in a small scene.
 */
#include "game/frontend/title/menu_scenery.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"

namespace game {
namespace {

TEST(MenuScenery, ShowsOnlyWhileNoLevelIsLoaded) {
  engine::TestScene scene(R"(
    - name: Scenery
      components: [MenuScenery: {view: View}]
      children: [{name: View}]
    - {name: LevelObjects}
    - {name: Level, active: false, components: [LevelSystems: {}]}
  )");
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Scenery/View"].activeSelf()) << "at the title";

  scene["Level"].SetActive(true);
  // The view is read only after a tick, which gives the scenery an update in which to notice the
  // change.
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Scenery/View"].activeSelf()) << "a level is seen through its own cameras";

  scene["Level"].SetActive(false);
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Scenery/View"].activeSelf()) << "back in the menus";
}

}  // namespace
}  // namespace game
