/*
 * Covers three helpers around a cargo ship: its on-screen notices, its life boat launch and the
 * remote that changes its settings. The notice tests raise the hull's and governor's events by
 * hand and count the prefabs that appear, so delays and cooldowns can be read from the counts. The
 * life boat tests follow a path played by a separate proxy object and applied in the ship's frame.
 * The remote test checks which ship a remote binds to and which groups of settings it writes.
 */
#include <gtest/gtest.h>

#include "engine/scene/field_codec.h"
#include "engine/testing/test_scene.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/paths/proxy_path_animator.h"
#include "game/world/ships/cargo_ship.h"
#include "game/world/ships/cargo_ship_life_boat_launcher.h"
#include "game/world/ships/cargo_ship_notifications.h"
#include "game/world/ships/cargo_ship_remote.h"
#include "game/world/ships/collision_based_velocity_controller.h"
#include "game/world/ships/collision_warning.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// Counts the notices that come on screen, by kind.
class NoticeCounter : public engine::Component {
 public:
  std::string kind;
  // Shared by the whole process, so counts would carry over from one test to the next unless they
  // are cleared.
  static inline std::map<std::string, int> shown;
  static void Describe(engine::Type<NoticeCounter>& type) {
    type.Field("kind", &NoticeCounter::kind);
  }

 protected:
  // Counts on enabling, so a notice taken from a pool and enabled again counts once more.
  void OnEnable() override { ++shown[kind]; }
};
REGISTER_COMPONENT(NoticeCounter, engine::Component);

constexpr const char* kShip = R"(
- {name: GUISystem, components: [GUISystem: {}]}
- {name: Route, children: [{name: A, position: [0, 0, 100000]}]}
- name: Ship
  components:
    - DestructibleObject: {maxHealthPoints: 100}
    - SimplePropulsion: {maxVelocity: 10}
    - WaypointAI: {wayPoints: [/Route/A]}
    - CollisionBasedVelocityController: {collisionWarning: Zone}
    - CargoShipNotifications:
        playerCollisionNotificationPrefab: {template: Close}
        playerCollisionCooldown: 3
        icebergHitNotificationPrefab: {template: Hit}
        icebergHitCooldown: 5
        slowingDownNotificationPrefab: {template: Slow}
        increasingSpeedNotificationPrefab: {template: Fast}
        delay: 0.5
  children:
    - {name: Zone, components: [BoxCollider: {isTrigger: true}, CollisionWarning]}
    - name: Systems
      children: [{name: Player_CollisionWarning, components: [CollisionWarning]}]
)";

// Gives a test a built ship with the two event sources it raises. The templates must be added
// before Build, and the counts are cleared after it, so that they cover just what the test
// triggers.
struct Notices {
  Notices() : scene(kShip) {
    for (const char* kind : {"Close", "Hit", "Slow", "Fast"})
      scene.AddTemplate(kind, std::string("{name: ") + kind +
                                  ", components: [NoticeCounter: {kind: " + kind + "}]}");
    scene.Build();
    NoticeCounter::shown.clear();
    hull = scene["Ship"].GetComponent<DestructibleObject>();
    governor = scene["Ship"].GetComponent<CollisionBasedVelocityController>();
    // The hull needs health left, since a hit at 0 health shows no notice.
    hull->currentHealthPoints = 100;
  }
  // Indexing the map adds a missing kind with 0, so a notice that never came reads as 0.
  int Shown(const char* kind) { return NoticeCounter::shown[kind]; }

  TestScene scene;
  DestructibleObject* hull = nullptr;
  CollisionBasedVelocityController* governor = nullptr;
};

TEST(CargoShipNotificationsTest, AHitNoticeCoolsDownAndHoldsBackSpeedUpNotices) {
  Notices ship;
  ship.hull->OnDestructibleObjectHasBeenHit.Raise();
  // With a delay of 0.5 seconds the notice is still pending at 0.4 and has appeared at 0.6.
  ship.scene.RunSeconds(0.4f);
  EXPECT_EQ(ship.Shown("Hit"), 0);  // after its delay
  ship.scene.RunSeconds(0.2f);
  EXPECT_EQ(ship.Shown("Hit"), 1);
  ship.scene.RunSeconds(0.4f);
  // One second after the first hit, the cooldown of 5 seconds is still running. It swallows the
  // second hit and also the speed-up notice, and neither turns up later.
  ship.hull->OnDestructibleObjectHasBeenHit.Raise();
  ship.governor->OnIncreasingSpeed.Raise();
  ship.scene.RunSeconds(2);
  EXPECT_EQ(ship.Shown("Hit"), 1);
  EXPECT_EQ(ship.Shown("Fast"), 0);

  // The clock now stands at 6 seconds, past the cooldown whether it is counted from the hit or
  // from its notice at 0.5.
  ship.scene.RunSeconds(3);
  ship.governor->OnIncreasingSpeed.Raise();
  // Health must be 0 before the event is raised, because the handler reads it to leave out the
  // notice for a sinking ship. The cooldown is over, so it cannot be what holds this one back.
  ship.hull->currentHealthPoints = 0;  // the hit that sinks it
  ship.hull->OnDestructibleObjectHasBeenHit.Raise();
  ship.scene.RunSeconds(1);
  EXPECT_EQ(ship.Shown("Fast"), 1);
  EXPECT_EQ(ship.Shown("Hit"), 1);
}

TEST(CargoShipNotificationsTest, EverySlowDownGetsItsNoticeAndCloseCallsCoolDown) {
  Notices ship;
  // Three events in the same frame must give three notices, so a pending delay does not merge
  // them.
  for (int i = 0; i < 3; ++i) ship.governor->OnDecreasingSpeed.Raise();
  ship.scene.RunSeconds(0.6f);
  EXPECT_EQ(ship.Shown("Slow"), 3);

  auto& zone = *ship.scene["Ship/Systems/Player_CollisionWarning"].GetComponent<CollisionWarning>();
  zone.IssueWarning();
  EXPECT_EQ(ship.Shown("Close"), 1);  // at once
  // This second warning falls inside the cooldown of 3 seconds and is dropped. The one after 3.1
  // seconds gets through, which makes two.
  zone.IssueWarning();
  ship.scene.RunSeconds(3.1f);
  zone.IssueWarning();
  EXPECT_EQ(ship.Shown("Close"), 2);

  // A disabled component must stop reacting to the governor, so the count stays at 3.
  ship.scene["Ship"].GetComponent<CargoShipNotifications>()->SetEnabled(false);
  ship.governor->OnDecreasingSpeed.Raise();
  ship.scene.RunSeconds(1);
  EXPECT_EQ(ship.Shown("Slow"), 3);
}

// A ship to the east facing east, with a life boat whose path leads 100 units forward in the
// ship's frame.
constexpr const char* kLifeBoat = R"(
- name: Ship
  position: [1000, 0, 0]
  rotation: [0, 90, 0]
  components: [CargoShip: {useDynamicSpeed: false}]
  children:
    - name: Launcher
      components:
        - ProxyPathAnimator: {proxyAnimatorPrefab: {template: LaunchPath}, externalTargetTransform: /Ship,
                              animationObject: /LifeBoat}
        - CargoShipLifeBoatLauncher: {cargoShip: /Ship, countDownTime: 3}
- {name: LifeBoat}
)";

// The path runs 100 units along z in 2 seconds and moves the template's own Boat child. The proxy
// animator carries that motion over to the LifeBoat in the scene.
constexpr const char* kLaunchPath = R"(
name: LaunchPath
components:
  - CameraPath: {points: [{position: [0, 0, 0]}, {position: [0, 0, 100]}], duration: 2}
  - PathAnimator: {animationObject: Boat}
children: [{name: Boat}]
)";

TEST(CargoShipLifeBoatTest, LeavesAlongItsPathInTheShipsFrameFromTheFrameAfterTheLaunch) {
  TestScene scene(kLifeBoat);
  scene.AddTemplate("LaunchPath", kLaunchPath);
  scene.Build();
  auto& launcher = *scene["Ship/Launcher"].GetComponent<CargoShipLifeBoatLauncher>();
  auto& proxy = *scene["Ship/Launcher"].GetComponent<ProxyPathAnimator>();
  scene.RunSeconds(1);
  EXPECT_FALSE(launcher.lifeBoatLaunched);  // not boarded
  // The proxy is there before any launch. It sits at the root of the scene, not under the ship.
  ASSERT_NE(proxy.proxy(), nullptr);
  EXPECT_EQ(proxy.proxy()->parent(), nullptr);

  // Called directly, so neither boarding nor the count down of 3 seconds is needed.
  launcher.LaunchLifeBoat();
  EXPECT_TRUE(launcher.lifeBoatLaunched);
  EXPECT_FLOAT_EQ(scene["LifeBoat"].position().x, 0);  // not in the frame of the call
  scene.RunSeconds(1);
  const glm::vec3 boat = scene["LifeBoat"].position();
  // Half of the 2 seconds is about 50 of the 100 units, so x is near 1000 + 50. The margin of 20
  // to either side allows for the frame lost at the start.
  EXPECT_GT(boat.x, 1030);  // forward of a ship facing east is east
  EXPECT_LT(boat.x, 1070);
  EXPECT_NEAR(boat.z, 0, 1e-3);
  // 2.5 seconds in total exceed the path's 2, so the boat rests at its end, 1000 + 100.
  scene.RunSeconds(1.5f);
  EXPECT_NEAR(scene["LifeBoat"].position().x, 1100, 1e-2);
  EXPECT_FALSE(proxy.animationIsPlaying());

  // One proxy however often it is enabled, gone with its owner.
  SceneObject* first = proxy.proxy();
  scene["Ship/Launcher"].SetActive(false);
  scene["Ship/Launcher"].SetActive(true);
  EXPECT_EQ(proxy.proxy(), first);
  // As a root object the proxy would outlive the ship, so its owner has to destroy it. The search
  // by name shows that it did.
  scene["Ship"].Destroy();
  scene.RunTicks(2);
  EXPECT_EQ(scene.Find("LaunchPath"), nullptr);
}

TEST(CargoShipRemoteTest, AppliesOnlyTheGroupsItIsAskedToAndBindsByTheFirstMethodSet) {
  // Remote switches off one setting in a group it must not apply, engineState, and two it must.
  // Confused sets two ways of finding a ship, of which the level statistics come first.
  TestScene scene(R"(
- name: LevelObjects
  components: [LevelObjectsHierarchy]
  children:
    - name: Tanker
      components: [SimplePropulsion, CargoShip: {useDynamicSpeed: false, displayGUIWidget: true}]
      children: [{name: Wakes}]
- name: Remote
  active: false
  components:
    - CargoShipRemote: {findByName: true, cargoShipName: Tanker, applyGamePlayConfig: false,
                        engineState: false, enableWakes: false, displayGUIWidget: false}
- name: Confused
  active: false
  components:
    - CargoShipRemote: {pickFirstFromLevelStats: true, findByName: true, cargoShipName: Tanker,
                        displayGUIWidget: false}
)");
  scene.Build();
  auto& ship = *scene["LevelObjects/Tanker"].GetComponent<CargoShip>();
  // The scene text leaves this reference unset, and without it the remote's enableWakes would have
  // no object to switch.
  ship.wakesGameObject = &scene["LevelObjects/Tanker/Wakes"];
  // Confused runs first, while the widget is still on. Had it fallen back to the name, it would
  // have found the Tanker and switched the widget off.
  scene["Confused"].SetActive(true);  // no level statistics: it binds nothing
  scene.RunTicks(2);
  EXPECT_TRUE(ship.displayGUIWidget);

  scene["Remote"].SetActive(true);
  scene.RunTicks(2);
  EXPECT_FALSE(ship.displayGUIWidget);
  EXPECT_FALSE(scene["LevelObjects/Tanker/Wakes"].activeSelf());
  // engineState is false on the remote, but applyGamePlayConfig is false too, so the engine keeps
  // running.
  EXPECT_TRUE(scene["LevelObjects/Tanker"].GetComponent<SimplePropulsion>()->enabled());
}

}  // namespace
}  // namespace game
