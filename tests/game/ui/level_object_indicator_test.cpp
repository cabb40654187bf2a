/*
 * Hands a boat to the HUD's LevelObjectIndicatorManager and follows the indicator that it makes
 * from the boat's prefab template. The boat's targetingAndDestruction flag decides whether the
 * indicator's on-screen widget is seen, and the current screen type decides when the indicator of
 * a vanished boat may go. Each test adds the boat first, then initialises the placement with a
 * camera, and only then runs ticks, since the outcome is read from state that the ticks update.
 */
#include "game/ui/indicators/level_object_indicator.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/widget.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/level_object_indicator_manager.h"
#include "game/ui/screen_manager.h"
#include "game/world/objects/level_object_base_class.h"

namespace game {
namespace {

// A camera, a pirate boat ahead of it that is targetable only when told, and the HUD's manager,
// with an inactive screen manager that says the in-game screen is up.
class LevelObjectIndicatorTest : public ::testing::Test {
 protected:
  // The scene member is initialised before this body runs, so the template joins a scene that
  // already exists, yet is in place before a test hands over the boat that names it.
  LevelObjectIndicatorTest() {
    scene.AddTemplate("Hud/BoatIndicator", R"(
      name: BoatIndicator
      components:
        - IndicatorPlacement: {onScreenWidgets: OnScreen, offScreenWidgets: OffScreen}
        - LevelObjectIndicator: {displayMode: IsTargetable}
      children:
        - {name: OnScreen, components: [Widget: {}]}
        - {name: OffScreen, components: [Widget: {}]}
    )");
    // The object is switched off before the component goes on, so the ScreenManager joins an
    // inactive object and the test sets its instance and screen type by hand.
    engine::SceneObject& manager = scene.world().CreateObject("ScreenManager");
    manager.SetActive(false);
    screens = &manager.AddComponent<ScreenManager>();
    screens->currentScreenType = ScreenManager::ScreenTypes::Ingame;
    ScreenManager::instance = *screens;
    levelObjects = scene["Hud"].GetComponent<LevelObjectIndicatorManager>();
  }
  engine::SceneObject* Indicator() {
    return levelObjects->indicators.empty() ? nullptr : levelObjects->indicators.front().TryGet();
  }
  // Reads the first child, so OnScreen must stay ahead of OffScreen in the template. An indicator
  // must exist by then.
  float OnScreenAlpha() {
    return Indicator()->children().front()->GetComponent<engine::Widget>()->alpha();
  }

  engine::TestScene scene{R"(
    - name: Camera
      components: [Camera: {}]
    - name: Boat
      position: [0, 0, 200]
      components:
        - LevelObjectBaseClass: {targetingAndDestruction: false}
        - IndicatorProperties: {IndicatorPrefab: {template: Hud/BoatIndicator}}
    - name: Hud
      components: [LevelObjectIndicatorManager: {}]
  )"};
  ScreenManager* screens = nullptr;
  LevelObjectIndicatorManager* levelObjects = nullptr;
};

TEST_F(LevelObjectIndicatorTest, ATargetableBoatIsShownOnlyWhileItsFlagIsOn) {
  levelObjects->OnAddLevelObjectToGame(&scene["Boat"]);
  levelObjects->OnAddLevelObjectToGame(&scene["Boat"]);
  ASSERT_EQ(levelObjects->indicators.size(), 1u) << "one indicator per object";
  auto* indicator = Indicator()->GetComponent<LevelObjectIndicator>();
  // The placement needs a camera: the test's own, as the HUD's would be the rig's.
  Indicator()->GetComponent<IndicatorPlacement>()->Initalize(
      scene["Camera"].GetComponent<engine::Camera>(), {1920, 1080}, &scene["Boat"]);
  scene.RunTicks(2);
  EXPECT_EQ(OnScreenAlpha(), 0);
  EXPECT_FALSE(indicator->hasBeenVisibleAFirstTime);

  scene["Boat"].GetComponent<LevelObjectBaseClass>()->targetingAndDestruction = true;
  scene.RunTicks(2);
  EXPECT_EQ(OnScreenAlpha(), 1);
  EXPECT_TRUE(indicator->hasBeenVisibleAFirstTime);
}

TEST_F(LevelObjectIndicatorTest, ABoatGoneReturnsItsIndicatorOnlyWhileTheHudIsUp) {
  levelObjects->OnAddLevelObjectToGame(&scene["Boat"]);
  engine::SceneObject* indicator = Indicator();
  Indicator()->GetComponent<IndicatorPlacement>()->Initalize(
      scene["Camera"].GetComponent<engine::Camera>(), {1920, 1080}, &scene["Boat"]);
  // The pause comes before the boat is switched off, so no tick sees the boat gone while the
  // screen is still Ingame.
  screens->currentScreenType = ScreenManager::ScreenTypes::Pause;
  scene["Boat"].SetActive(false);
  scene.RunTicks(3);
  EXPECT_TRUE(indicator->activeSelf()) << "paused: the indicator waits";
  EXPECT_TRUE(levelObjects->objectsWithIndicators.empty()) << "the manager stops tracking";

  // Only the screen type changes here; the boat has been gone since the pause.
  screens->currentScreenType = ScreenManager::ScreenTypes::Ingame;
  scene.RunTicks(2);
  // The list still has its entry, but the handle in it tests false once the object is destroyed.
  EXPECT_FALSE(levelObjects->indicators.front()) << "destroyed without a GUI pool";
}

}  // namespace
}  // namespace game
