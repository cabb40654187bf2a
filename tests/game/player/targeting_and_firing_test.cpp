// The lock straight ahead of the helicopter, the fire controllers that press its weapon slots
// from it, the timed weapon upgrade and the gun mount that follows the target.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/ql_button.h"
#include "game/player/firing/auto_fire.h"
#include "game/player/firing/manual_auto_switching_fire_controller.h"
#include "game/player/pickups/weapons_upgrade.h"
#include "game/player/targeting/player_targeting.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/player_weapons_aim_script.h"
#include "game/player/weapons/weapon_base_class.h"
#include "game/ui/hud/screen_space_targeting.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {
namespace {

// Targets on layer 15, scenery that blocks the ray on layer 4.
constexpr std::string_view kRange = R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli}]
  children:
    - name: Heli
      tag: PlayerVehicle
      layer: 11
      components:
        - RigidBody: {useGravity: false}
        - PlayerVehicle: {defaultVehicleControllerName: Hover, maximumHealthPoints: 1000, weapons: [Gun, Upgrade, Rockets]}
        - QLVehicleController: {enabled: false, properties: {name: Hover}}
        - PlayerTargeting: {primaryTargetingMode: WorldSpaceRaycast, secondaryTargetingMode: None, targetingLayers: 32768, targetingBlockingLayers: 16}
        - AutoFire: {enabled: false}
        - ManualAutoSwitchingFireController: {enabled: false, primaryWeaponFireButton: /Fire}
      children:
        - {name: Gun, components: [WeaponBaseClass: {}, PlayerWeaponsAimScript: {thePlayer: ..}]}
        - {name: Upgrade, components: [WeaponBaseClass: {}]}
        - {name: Rockets, components: [WeaponBaseClass: {}]}
- {name: Fire, components: [QLButton: {}]}
- name: Skiff
  tag: Enemy
  position: [0, 200, 300]
  components: [TargetingProperties: {aimSolutionMode: LookAtGameObject, BullsEyeOffset: [0, 5, 0]}]
  children:
    - {name: Hull, tag: Enemy, layer: 15, components: [BoxCollider: {size: [20, 10, 40]}]}
- name: Iceberg
  position: [500, 200, 300]
  components: [TargetingProperties: {}]
  children:
    - {name: Ice, tag: DestructibleObject, layer: 15, components: [BoxCollider: {size: [40, 40, 40]}]}
- name: Rock
  layer: 4
  position: [0, 200, 3000]
  components: [BoxCollider: {size: [40, 40, 4]}]
- name: Pickup
  active: false
  components: [WeaponsUpgrade: {activationMode: OnEnable, weaponsNumber: 1, duration: 1}]
)";

// Each test starts from the same flight: helicopter at (0, 200, 0) facing +z, with the skiff's
// hull on that line. Members are initialised in declaration order, so scene has to stay first: the
// references below are looked up in it, and a component missing from the YAML would be
// dereferenced as null.
struct TargetingAndFiring : ::testing::Test {
  // The constructor body runs once the scene and the references exist, but before the first tick,
  // so the components find the flag set when they begin to run.
  TargetingAndFiring() { GameSystems::isReady = true; }

  engine::TestScene scene{kRange};
  engine::SceneObject& heli = scene["Player/Heli"];
  PlayerVehicle& vehicle = *heli.GetComponent<PlayerVehicle>();
  PlayerTargeting& targeting = *heli.GetComponent<PlayerTargeting>();
  AutoFire& autoFire = *heli.GetComponent<AutoFire>();
  ManualAutoSwitchingFireController& manual =
      *heli.GetComponent<ManualAutoSwitchingFireController>();

  // Slot numbers follow the order of the weapons list in the YAML: 0 is Gun, 1 is Upgrade, 2 is
  // Rockets. There is no range check.
  WeaponBaseClass& Slot(int n) { return *vehicle.weapons[n]; }
  // Returning the three triggers together lets one comparison show both that the expected slot is
  // pressed and that the others have been let go.
  std::array<bool, 3> Triggers() {
    return {Slot(0)._isTriggerPressed, Slot(1)._isTriggerPressed, Slot(2)._isTriggerPressed};
  }
  // The first tick lets the components start before the vehicle is reset and spawned. The
  // sub-state is written before ChangeState, so that InGame is entered with the player already in
  // control.
  void Fly() {
    scene.RunTicks(1);
    vehicle.ResetVehicle();
    vehicle.SpawnPlayerVehicle({0, 200, 0}, glm::quat(1, 0, 0, 0));
    vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle.ChangeState(VehicleState::InGame);
    scene.RunTicks(2);  // targeting initialises in its first step, then looks
  }
  // The one tick lets the targeting look along the new heading. The tests that read triggers run
  // another tick after it, so that the fire controllers can act on the lock.
  void Face(glm::vec3 point) {
    heli.LookAt(point);
    scene.RunTicks(1);
  }
};

// The layer masks in the YAML are single bits: 32768 is 1 << 15 for targets and 16 is 1 << 4 for
// blockers. The properties sit on the skiff while the ray meets its child, the hull.
TEST_F(TargetingAndFiring, TheRayLocksWhatItHitsUnlessBlockedOrInactive) {
  Fly();
  TargetingProperties& skiff = *scene["Skiff"].GetComponent<TargetingProperties>();
  EXPECT_TRUE(targeting.targetLock) << "the hull's parent is the target";
  EXPECT_EQ(targeting.targetProperties.TryGet(), &skiff);
  // The hull is centred at z 300 and 40 deep, so its near face is at 300 - 20 = 280. The
  // coordinates are that point, not the skiff's position and not its bull's-eye.
  EXPECT_NEAR(targeting.targetCoordinates.z, 280, 0.01f) << "the ray's hit";

  skiff.targetIsActive = false;
  scene.RunTicks(1);
  EXPECT_FALSE(targeting.targetLock);
  EXPECT_FALSE(targeting.targetProperties);
  // Put back before the next case; otherwise the lock would stay away for this reason and the rock
  // would prove nothing.
  skiff.targetIsActive = true;

  // At z 100 the rock is nearer than the hull at 280. At 3000 it lies behind the skiff on the same
  // line and hides nothing, so the order along the ray matters, not just whether a blocker is on
  // it.
  scene["Rock"].SetPosition({0, 200, 100});
  scene.RunTicks(1);
  EXPECT_FALSE(targeting.targetLock) << "the rock hides the skiff";
  scene["Rock"].SetPosition({0, 200, 3000});

  // This case comes last because the hull is not given back to its skiff.
  scene["Skiff/Hull"].SetParent(nullptr);
  scene.RunTicks(1);
  EXPECT_FALSE(targeting.targetLock) << "a lone collider is nobody's";
}

// The two targets differ in the tag on their colliders, Enemy for the hull and DestructibleObject
// for the ice. The first is answered with slot 0 and the second with slot 2, and a change of
// target has to release the slot pressed before.
TEST_F(TargetingAndFiring, AutoFireTakesTheSlotByTheTargetAndLetsGoOfTheOther) {
  Fly();
  vehicle.EnableAutofire();
  // Both states are asserted because the two controllers press the same slots: with both running,
  // the triggers read below could come from either.
  ASSERT_TRUE(autoFire.enabled());
  ASSERT_FALSE(manual.enabled());
  scene.RunTicks(1);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{true, false, false})) << "the gun for the skiff";
  // The weapon receives the target along with the press, so its rounds know what they were fired
  // at.
  EXPECT_EQ(Slot(0)._targetProperties.TryGet(), scene["Skiff"].GetComponent<TargetingProperties>());

  Face({500, 200, 300});
  scene.RunTicks(1);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{false, false, true})) << "rockets for the iceberg";

  // The helicopter still faces the iceberg, so the lock stays. Two ticks leave time for a wrong
  // release or a change of slot to show.
  scene["Iceberg"].GetComponent<TargetingProperties>()->targetIsDestructible = false;
  scene.RunTicks(2);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{false, false, true}))
      << "a lock on what cannot be destroyed changes nothing";

  // Straight up from (0, 200, 0), where the scene holds nothing. Unlike the indestructible target
  // above, a lost lock releases the slot.
  Face({0, 500, 0});
  scene.RunTicks(1);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{false, false, false})) << "no lock, no fire";
}

// The arguments of TemporaryWeaponsUpgrade are the slot and then the duration in seconds. The
// skiff stays locked throughout, so the pressed trigger moves between slots 0 and 1 with the
// current weapon number.
TEST_F(TargetingAndFiring, AnUpgradeLastsItsTimeRestartsWhenRepeatedAndEndsAtAReset) {
  Fly();
  vehicle.EnableAutofire();
  autoFire.TemporaryWeaponsUpgrade(1, 1);
  scene.RunTicks(1);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{false, true, false}));
  scene.RunSeconds(0.6f);
  autoFire.TemporaryWeaponsUpgrade(1, 1);
  // At 1.2 s the first upgrade would have ended at 1.0. The second began at 0.6 and runs to 1.6,
  // so slot 1 still holds here, and the next 0.5 s reach 1.7, past its end.
  scene.RunSeconds(0.6f);
  EXPECT_EQ(autoFire.currentWeaponNumber, 1) << "the second upgrade restarted the clock";
  scene.RunSeconds(0.5f);
  EXPECT_EQ(autoFire.currentWeaponNumber, 0);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{true, false, false}));

  // With ten seconds on the clock, the upgrade cannot run out within the single tick below, so a
  // return to slot 0 can come only from the reset.
  autoFire.TemporaryWeaponsUpgrade(1, 10);
  vehicle.ResetVehicle();
  scene.RunTicks(1);
  EXPECT_EQ(autoFire.currentWeaponNumber, 0) << "no upgrade reaches the next level";
}

// Unlike AutoFire, the manual controller takes its press from the button alone. The helicopter is
// turned away from both targets first, so no lock can be the cause of the shot.
TEST_F(TargetingAndFiring, TheFireButtonFiresTheCurrentSlotEvenWithoutATarget) {
  Fly();
  vehicle.DisableAutoFire();  // no control manager: the manual controller is enabled by hand
  manual.SetEnabled(true);
  Face({0, 500, 0});
  scene.RunTicks(1);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{false, false, false}));
  // The flag is written directly, in place of a finger. The controller was given the button by its
  // path, /Fire, and follows a press or a release within one tick.
  scene["Fire"].GetComponent<QLButton>()->m_isPressed = true;
  scene.RunTicks(1);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{true, false, false}));
  scene["Fire"].GetComponent<QLButton>()->m_isPressed = false;
  scene.RunTicks(1);
  EXPECT_EQ(Triggers(), (std::array<bool, 3>{false, false, false}));
}

// Fly leaves AutoFire disabled, as the YAML has it, so the manual controller is the one enabled
// when the pick-up looks for a receiver.
TEST_F(TargetingAndFiring, AnUpgradePickUpUpgradesTheEnabledFireController) {
  Fly();
  manual.SetEnabled(true);
  // The pick-up starts inactive so that this call is its first enabling. No tick follows before
  // the checks: the upgrade is applied inside SetActive.
  scene["Pickup"].SetActive(true);
  EXPECT_EQ(manual.currentWeaponNumber, 1) << "the button's controller, not AutoFire";
  EXPECT_EQ(autoFire.currentWeaponNumber, 0);

  scene["Pickup"].SetActive(false);
  scene["Pickup"].GetComponent<WeaponsUpgrade>()->activationMode =
      WeaponsUpgrade::ActivationMode::OnTriggerEnter;
  // Clears the slot left by the first half. Without it the number would still be 1, and the check
  // below could not tell a new upgrade from the old one.
  manual.Reset();
  scene["Pickup"].SetActive(true);
  EXPECT_EQ(manual.currentWeaponNumber, 0) << "a touch pick-up waits for the touch";
}

TEST_F(TargetingAndFiring, TheGunMountFollowsTheTargetAndLooksAheadOnceTheLockEnds) {
  Fly();
  // Gun is the first child in the YAML, and the one that carries PlayerWeaponsAimScript.
  engine::SceneObject& gun = heli.child(0);
  heli.LookAt({0, 200, 300});
  scene.RunTicks(2);
  const glm::vec3 toBullsEye = glm::normalize(glm::vec3(0, 205, 300) - gun.position());
  // The bull's-eye is the skiff's position plus (0, 5, 0). A mount that merely looked straight
  // ahead would reach a dot product of about 0.99986, since it would miss the rise of 5 over 300,
  // so 0.9999 is strict enough to fail it.
  EXPECT_GT(glm::dot(gun.forward(), toBullsEye), 0.9999f);
  EXPECT_GT(gun.forward().y, 0) << "aimed at the bull's-eye above the hull";

  Face({0, 500, 0});
  scene.RunTicks(1);
  // The local rotation is compared, so "ahead" means along the helicopter, which points upwards by
  // now, and not along the world's z axis.
  EXPECT_EQ(gun.localRotation(), glm::quat(1, 0, 0, 0)) << "straight ahead, not sideways";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The HUD's lock zone, as the aiming HUD provides it.
class LockZoneForTargetingTests : public ScreenSpaceTargeting {};
// Registration lets YAML name the class, which the Zone template further down relies on.
REGISTER_COMPONENT(LockZoneForTargetingTests, engine::Component);

// The mode is switched after Fly, so the targeting has already initialised. From here the zone
// decides the lock, and the test plays the HUD by writing the zone's two fields.
TEST_F(TargetingAndFiring, TheLockZoneLocksItsClosestObjectWithinRangeButNotAtTheEdge) {
  Fly();
  targeting.primaryTargetingMode = PlayerTargeting::TargetingMode::ScreenSpaceOverlap;
  auto& zone = scene["Fire"].AddComponent<LockZoneForTargetingTests>();
  targeting.screenSpaceTargeting = &zone;
  Face({0, 500, 0});  // nothing on the ray

  zone.targetLock = true;
  // The iceberg is (500, 0, 300) away. Its squared distance of 340000 is below 600 * 600 = 360000,
  // so it starts within range.
  zone.closestObject = &scene["Iceberg"];
  scene.RunTicks(1);
  EXPECT_TRUE(targeting.targetLock);
  EXPECT_EQ(targeting.targetProperties.TryGet(),
            scene["Iceberg"].GetComponent<TargetingProperties>());
  // With no ray there is no point of impact, so the coordinates are the object's own position. The
  // properties are likewise taken from the object itself, not from a parent.
  EXPECT_EQ(targeting.targetCoordinates, scene["Iceberg"].position());

  // Exactly 600 away, the squared distance equals the squared range. The comparison is strict, so
  // this is already outside, and both the lock and the properties are dropped.
  scene["Iceberg"].SetPosition(heli.position() + glm::vec3(0, 0, 600));
  scene.RunTicks(1);
  EXPECT_FALSE(targeting.targetLock) << "exactly at the range is out of it";
  EXPECT_FALSE(targeting.targetProperties);

  // Well inside the range again, so that the inactive flag is the one reason left to refuse the
  // lock.
  scene["Iceberg"].SetPosition(heli.position() + glm::vec3(0, 0, 100));
  scene["Iceberg"].GetComponent<TargetingProperties>()->targetIsActive = false;
  scene.RunTicks(1);
  EXPECT_FALSE(targeting.targetLock) << "an inactive target is never locked";

  zone.targetLock = false;
  scene.RunTicks(1);
  EXPECT_FALSE(targeting.targetLock);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The panel is reached through the static ScreenManager, its in-game screen and that screen's
// controlsPanel, and the widget goes under the child named XYScreenSpace. These links and the
// ready flag are set up by hand before the ticks that make the widget.
TEST(PlayerTargeting, MakesItsLockZoneUnderTheHudsScreenSpacePanelOnce) {
  engine::TestScene scene(R"(
- name: Panel
  children: [{name: XYScreenSpace}]
- name: Hud
  active: false
  components: [InGameScreenObject: {controlsPanel: /Panel}]
- name: Screens
  active: false
  components: [ScreenManager: {}]
- name: Heli
  components: [PlayerTargeting: {guiWidgetPrefab: {template: Zone}}]
)");
  scene.AddTemplate("Zone", R"(
name: Zone
children: [{name: Ring, components: [LockZoneForTargetingTests: {}]}]
)");
  scene.RunTicks(1);
  ScreenManager& screens = *scene["Screens"].GetComponent<ScreenManager>();
  ScreenManager::instance = &screens;
  screens.ingameScreen = scene["Hud"].GetComponent<InGameScreenObject>();
  GameSystems::isReady = true;
  PlayerTargeting& targeting = *scene["Heli"].GetComponent<PlayerTargeting>();
  // Several ticks, so that a widget made again on each step would show up in the child count
  // below.
  scene.RunTicks(3);
  ASSERT_TRUE(targeting.guiWidget);
  EXPECT_EQ(targeting.guiWidget->parent(), &scene["Panel/XYScreenSpace"]);
  EXPECT_TRUE(targeting.guiWidget->active());
  // The zone component sits on Ring, a child of the template's root, so the search has to go below
  // the widget itself.
  EXPECT_TRUE(targeting.screenSpaceTargeting) << "the zone found inside the widget";
  EXPECT_EQ(scene["Panel/XYScreenSpace"].childCount(), 1u) << "made once, however often it runs";
  // The YAML authors no range, so this pins the default of 600, kept squared so that distances can
  // be compared without a square root.
  EXPECT_FLOAT_EQ(targeting.sqrMaximumTargetRange, 600 * 600);
}

}  // namespace
}  // namespace game
