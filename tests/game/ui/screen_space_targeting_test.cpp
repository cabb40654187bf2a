#include "game/ui/hud/screen_space_targeting.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/widget.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/ui/indicators/level_object_indicator.h"
#include "game/ui/screen_manager.h"
#include "game/ui/screens/screen_object.h"
#include "game/world/camera/camera_rig.h"

namespace game {
namespace {

// The lock zone and the frames of two boats' indicators, fed to it as the zone would report
// their contacts; the zone stands at the origin, where the nearer boat is nearer.
class ScreenSpaceTargetingTest : public ::testing::Test {
 protected:
  ScreenSpaceTargetingTest() {
    zone = scene["Zone"].GetComponent<ScreenSpaceTargeting>();
    for (const char* boat : {"Near", "Far"})
      scene[std::string("Hud/") + boat].GetComponent<LevelObjectIndicator>()->pointAtGameObject =
          &scene[boat];
  }
  engine::UiCollider& Frame(const char* boat) {
    return *scene[std::string("Hud/") + boat + "/Frame"].GetComponent<engine::UiCollider>();
  }

  engine::TestScene scene{R"(
    - name: Zone
      components: [ScreenSpaceTargeting: {}]
    - {name: Near, position: [0, 0, 50]}
    - {name: Far, position: [0, 0, 500]}
    - name: Hud
      children:
        - name: Near
          components: [LevelObjectIndicator: {}]
          children: [{name: Frame, components: [Widget: {}, UiCollider: {}]}]
        - name: Far
          components: [LevelObjectIndicator: {}]
          children: [{name: Frame, components: [Widget: {}, UiCollider: {}]}]
  )"};
  ScreenSpaceTargeting* zone = nullptr;
};

TEST_F(ScreenSpaceTargetingTest, OfSeveralTargetsTheNearestIsLockedWhicheverCameFirst) {
  zone->OnZoneEnter(Frame("Near"));
  zone->OnZoneEnter(Frame("Far"));
  zone->OnZoneEnter(Frame("Near"));
  EXPECT_EQ(zone->objectsWithinLockZone.size(), 2u);
  scene.RunTicks(1);
  EXPECT_TRUE(zone->targetLock);
  EXPECT_EQ(zone->closestObject.TryGet(), &scene["Near"]);

  zone->OnZoneExit(Frame("Near"));
  scene.RunTicks(1);
  EXPECT_EQ(zone->closestObject.TryGet(), &scene["Far"]);
  scene["Far"].SetActive(false);
  scene.RunTicks(1);
  EXPECT_FALSE(zone->targetLock) << "a boat gone from the game is not locked";
}

TEST_F(ScreenSpaceTargetingTest, TheZoneForgetsItsTargetsWhenItIsSwitchedOff) {
  zone->OnZoneEnter(Frame("Near"));
  scene.RunTicks(1);
  ASSERT_TRUE(zone->targetLock);
  scene["Zone"].SetActive(false);
  EXPECT_FALSE(zone->targetLock);
  EXPECT_TRUE(zone->objectsWithinLockZone.empty());
}

TEST_F(ScreenSpaceTargetingTest, AFrameWhoseIndicatorIsHiddenAddsNothing) {
  scene["Hud/Near"].SetActive(false);
  zone->OnZoneEnter(Frame("Near"));
  EXPECT_TRUE(zone->objectsWithinLockZone.empty());
}

// A frame faded out (its boat not targetable now, or gone out of view) marks nothing that the
// player can see: what it marks is not locked, nor does it keep a shown one from being locked.
TEST_F(ScreenSpaceTargetingTest, OnlyAShownFrameLocksWhatItMarks) {
  zone->OnZoneEnter(Frame("Near"));
  zone->OnZoneEnter(Frame("Far"));
  scene["Hud/Near/Frame"].GetComponent<engine::Widget>()->SetAlpha(0);
  scene.RunTicks(1);
  EXPECT_EQ(zone->closestObject.TryGet(), &scene["Far"]);

  scene["Hud/Far/Frame"].GetComponent<engine::Widget>()->SetAlpha(0);
  scene.RunTicks(1);
  EXPECT_FALSE(zone->targetLock);

  scene["Hud/Near/Frame"].GetComponent<engine::Widget>()->SetAlpha(1);
  scene.RunTicks(1);
  EXPECT_EQ(zone->closestObject.TryGet(), &scene["Near"]) << "shown again, it locks again";
}

// What leaves the game by the scoring's word: an enemy leaves the zone at once, a friendly only
// when its frame slides out or its object goes out of the level.
TEST_F(ScreenSpaceTargetingTest, AnEnemyRemovedFromTheGameLeavesTheZoneAtOnceAFriendlyDoesNot) {
  struct Case {
    LevelObjectType type;
    bool stays;
  };
  auto& stats = scene["Near"].AddComponent<GamePlayStatsScript>();
  for (Case c : {Case{LevelObjectType::Enemy, false}, Case{LevelObjectType::SubEnemy, false},
                 Case{LevelObjectType::Friendly, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    stats.type = c.type;
    zone->OnZoneEnter(Frame("Near"));
    scene.RunTicks(1);
    ASSERT_TRUE(zone->targetLock);
    zone->OnRemoveLevelObjectFromGame(&scene["Near"], &stats);
    EXPECT_EQ(zone->objectsWithinLockZone.size(), c.stays ? 1u : 0u);
    scene.RunTicks(1);
    EXPECT_EQ(zone->targetLock, c.stays);
    zone->OnZoneExit(Frame("Near"));
    scene.RunTicks(1);
    EXPECT_FALSE(zone->targetLock) << "its frame has left the zone";
  }
}

TEST_F(ScreenSpaceTargetingTest, ALoneTargetGoneInactiveEmptiesTheZone) {
  zone->OnZoneEnter(Frame("Far"));
  scene["Far"].SetActive(false);
  scene.RunTicks(1);
  EXPECT_FALSE(zone->targetLock);
  EXPECT_EQ(zone->closestObject.TryGet(), nullptr);
  EXPECT_TRUE(zone->objectsWithinLockZone.empty());
}

// The zone on a HUD over the world camera of the in-game screen, a boat ahead and a rock that
// may stand between, and a skiff farther off to the side that the rock does not hide.
class ScreenSpaceLineOfSightTest : public ::testing::Test {
 protected:
  ScreenSpaceLineOfSightTest() {
    scene["Hud/Boat"].GetComponent<LevelObjectIndicator>()->pointAtGameObject = &scene["Boat"];
    scene["Hud/Skiff"].GetComponent<LevelObjectIndicator>()->pointAtGameObject = &scene["Skiff"];
    engine::SceneObject& manager = scene.world().CreateObject("ScreenManager");
    manager.SetActive(false);
    auto& screens = manager.AddComponent<ScreenManager>();
    ScreenManager::instance = screens;
    screens.ChangeScreen(scene["Screen"], false);
    scene["Screen"].GetComponent<ScreenObject>()->currentWorldCamera = &scene["Rig"];
    zone = scene["UI/Zone"].GetComponent<ScreenSpaceTargeting>();
  }
  ~ScreenSpaceLineOfSightTest() override { ScreenManager::instance = nullptr; }

  engine::TestScene scene{R"(
    - name: Rig
      components: [CameraRig: {camera: Camera}]
      children: [{name: Camera, components: [Camera]}]
    - {name: Screen, components: [ScreenObject: {}]}
    - {name: Boat, position: [0, 0, 300]}
    - {name: Skiff, position: [600, 0, 500]}
    - name: Rock
      layer: 2
      position: [0, 0, 150]
      components: [BoxCollider: {size: [200, 200, 10]}]
    - name: UI
      components: [UIRoot: {}]
      children: [{name: Zone, components: [ScreenSpaceTargeting: {rayCastLayerMask: 4}]}]
    - name: Hud
      children:
        - name: Boat
          components: [LevelObjectIndicator: {}]
          children: [{name: Frame, components: [Widget: {}, UiCollider: {}]}]
        - name: Skiff
          components: [LevelObjectIndicator: {}]
          children: [{name: Frame, components: [Widget: {}, UiCollider: {}]}]
  )"};
  ScreenSpaceTargeting* zone = nullptr;
};

TEST_F(ScreenSpaceLineOfSightTest, ARockBetweenTheZoneAndTheBoatKeepsItFromBeingLocked) {
  zone->OnZoneEnter(*scene["Hud/Boat/Frame"].GetComponent<engine::UiCollider>());
  scene.RunTicks(2);
  EXPECT_FALSE(zone->targetLock);
  EXPECT_EQ(zone->closestObject.TryGet(), nullptr);

  scene["Rock"].SetActive(false);
  scene.RunTicks(2);
  EXPECT_TRUE(zone->targetLock) << "with the line clear";
  EXPECT_EQ(zone->closestObject.TryGet(), &scene["Boat"]);
}

// The nearer boat hidden behind the rock does not keep the zone from locking the skiff that the
// player can see; once the rock is gone, the nearer boat is the one locked.
TEST_F(ScreenSpaceLineOfSightTest, AHiddenNearerBoatLeavesTheLockToOneInSight) {
  zone->OnZoneEnter(*scene["Hud/Boat/Frame"].GetComponent<engine::UiCollider>());
  zone->OnZoneEnter(*scene["Hud/Skiff/Frame"].GetComponent<engine::UiCollider>());
  scene.RunTicks(2);
  EXPECT_TRUE(zone->targetLock);
  EXPECT_EQ(zone->closestObject.TryGet(), &scene["Skiff"]);

  scene["Rock"].SetActive(false);
  scene.RunTicks(2);
  EXPECT_EQ(zone->closestObject.TryGet(), &scene["Boat"]);
}

}  // namespace
}  // namespace game
