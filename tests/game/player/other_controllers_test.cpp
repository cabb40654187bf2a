// The older flight controllers that a vehicle may still carry and select by name.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/storage/stored_settings.h"
#include "game/core/text/text_database.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/flight/aircraft.h"
#include "game/player/flight/player_direct_movement_script.h"
#include "game/player/flight/player_match_movement_script.h"
#include "game/player/flight/player_uber_controller.h"
#include "game/player/flight/player_vehicle_movement.h"
#include "input_rig.h"

namespace game {
namespace {

// Works through its constructor alone: as a member placed ahead of the rig, it sets the state
// before the scene loads.
struct WithoutTexts {
  WithoutTexts() { TextDatabase::state = TextDatabase::State::Loading; }
};

struct OtherControllers : ::testing::Test {
  // The destructor body runs before the members are destroyed, so the settings are saved while the
  // scene still exists.
  ~OtherControllers() override { engine::StoredSettings::Instance().Save(); }
  WithoutTexts texts;
  // The vehicle starts at y -80, below the -75 that maxAltitude allows on the low side. The uber
  // controller starts disabled, so only the direct one moves the body until a test switches them
  // over. With mass 1, a force of 60 adds a velocity of 1 per tick.
  InputRig rig{R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}, InputDeviceManager: {}]
  children:
    - {name: Aim, components: [QLDualAxisInputDevice: {deviceType: BuiltIn}]}
- name: ControlManager
  components: [ControlManager: {defaultIOSControlScheme: Sticks}]
  children:
    - name: Sticks
      components:
        - ControlScheme:
            enumID: KeyboardMouse
            supportedPlatforms: [Standalone]
            aimInputDevice: /InputDeviceManager/Aim
- name: PlayerVehicle
  position: [0, -80, 0]
  components:
    - RigidBody: {mass: 1, useGravity: false}
    - PlayerDirectMovementScript: {steeringFactor: 60, maxAltitude: 75}
    - PlayerUberController: {enabled: false, forwardTargetInterpolation: 0.5, orthogonalMovementThreshold: 0.3, orthogonalMovementFactor: 1}
- {name: Chase, components: [PlayerMatchMovementScript: {lockGameObjectPosition: true, lockGameObjectRotation: true}]}
)"};
  engine::SceneObject& heli = rig.scene["PlayerVehicle"];
  engine::RigidBody& body = *heli.GetComponent<engine::RigidBody>();
  QLDualAxisInputDevice& aim =
      *rig.scene["InputDeviceManager/Aim"].GetComponent<QLDualAxisInputDevice>();

  // A frame runs first so that the managers have started and Aim is registered before the scheme
  // that refers to it is applied.
  void SelectSticks() {
    rig.Frames();
    rig.scene["ControlManager"].GetComponent<ControlManager>()->UseDefaultSettings();
  }
};

TEST_F(OtherControllers, DirectMovementPushesInWorldAxesWithinTheAltitudeBand) {
  SelectSticks();
  aim.inputX = 0.5f;
  aim.inputY = -1;  // down, but already below -maxAltitude
  rig.Frames();
  // Half input gives 60 * 0.5 / 60 = 0.5 in one tick, while the downward half of the same input is
  // dropped.
  EXPECT_NEAR(body.velocity().x, 60 * 0.5f / 60, 1e-4f);
  EXPECT_EQ(body.velocity().y, 0);
  // Below the band only the way back up is open, so the same height now accepts the push.
  aim.inputY = 1;
  rig.Frames();
  EXPECT_NEAR(body.velocity().y, 1, 1e-4f) << "climbing is allowed";
}

TEST_F(OtherControllers, UberControllerSmoothsAimAndTranslatesOnlyPastTheThreshold) {
  SelectSticks();
  // Left enabled, the direct controller would push the body too and spoil the position checks.
  heli.GetComponent<PlayerDirectMovementScript>()->SetEnabled(false);
  auto& uber = *heli.GetComponent<PlayerUberController>();
  uber.SetEnabled(true);
  aim.inputY = 1;
  rig.Frames();
  // With an interpolation of 0.5, each frame closes half the gap to the stick: pitch goes from 0
  // to 0.5, then back to 0.25 once the stick is released.
  EXPECT_FLOAT_EQ(uber.pitchInputAmount, 0.5f);
  EXPECT_NEAR(uber.yawInputAmount, 0, 1e-6f);
  // Pitch is already 0.5, above the threshold of 0.3, so this also shows that pitch does not cause
  // sideways movement.
  EXPECT_EQ(heli.position().x, 0) << "no yaw, no translation";
  aim.inputY = 0;
  aim.inputX = 1;
  rig.Frames();
  EXPECT_FLOAT_EQ(uber.pitchInputAmount, 0.25f);
  EXPECT_FLOAT_EQ(uber.yawInputAmount, 0.5f);
  // The smoothed yaw of 0.5 exceeds 0.3, so the object moves by 0.2 * 0.5 = 0.1.
  EXPECT_NEAR(heli.position().x, 0.2f * 0.5f, 1e-4f) << "translated past the threshold";
}

TEST_F(OtherControllers, MatchMovementFollowsThePlayerVehicleAtItsOffset) {
  rig.Frames(2);
  // The vehicle stands still at (0, -80, 0), so the follower's position shows its offset directly:
  // 7 along z.
  EXPECT_EQ(rig.scene["Chase"].position(), glm::vec3(0, -80, 7));
}

TEST(PlayerVehicleMovement, HoldsPitchAndHeadingWithinSixtyDegrees) {
  struct Row {
    float in, out;
  };
  // Angles run from 0 to 360, so the allowed range is 0 to 60 together with 300 to 360. Those
  // outside go to one of the two limits: 90 and 180 to 60, and 200 to 300. The same number is put
  // in all three axes to show that roll passes through.
  for (Row row : {Row{90, 60}, Row{200, 300}, Row{330, 330}, Row{45, 45}, Row{180, 60}}) {
    const glm::vec3 e = PlayerVehicleMovement::RestrictedAngles({row.in, row.in, row.in});
    EXPECT_EQ(e.x, row.out) << row.in;
    EXPECT_EQ(e.y, row.out) << row.in;
    EXPECT_EQ(e.z, row.in) << "roll is left";
  }
}

// The stand-alone aircraft, flying on its engine alone towards a wall.
constexpr std::string_view kAirfield = R"(
- name: Plane
  position: [0, 100, 0]
  components:
    - RigidBody: {mass: 1, useGravity: false}
    - BoxCollider: {size: [2, 2, 2]}
    - aircraft: {healthPoints: 10, engineThrust: 60}
  children:
    - {name: PrimaryWeapon, components: [WeaponLauncher: {}]}
- name: Wall
  position: [0, 100, 30]
  components: [BoxCollider: {size: [50, 50, 2]}]
)";

TEST(Aircraft, SurvivesDamageDownToZeroHealthAndStartsAgainBelowIt) {
  engine::TestScene scene(kAirfield);
  // Half a second takes the plane away from its start; otherwise a respawn could not be told from
  // staying put.
  scene.RunSeconds(0.5f);
  engine::SceneObject& plane = scene["Plane"];
  auto& craft = *plane.GetComponent<aircraft>();
  EXPECT_TRUE(craft.primaryWeaponScript);
  // The scene has a PrimaryWeapon child only, so the secondary slot stays empty.
  EXPECT_FALSE(craft.secondaryWeaponScript);
  ASSERT_GT(plane.position().z, 1) << "the engine pushes it forward";
  ASSERT_TRUE(craft.targetRayCastHitPoint().collider);
  EXPECT_EQ(&craft.targetRayCastHitPoint().object(), &scene["Wall"]) << "it looks ahead";

  struct Row {
    int damage, health;
    bool respawned;
  };
  // Health starts at 10. Damage of 10 leaves exactly 0 and the plane flies on; 11 takes it below
  // 0, which restores full health and the starting position.
  for (Row row : {Row{10, 0, false}, Row{11, 10, true}}) {
    // Each row begins with a respawn, so damage from the row before does not carry over, and then
    // flies on to have a position and speed to lose.
    craft.ReSpawn();
    scene.RunSeconds(0.5f);
    // No tick runs between this copy and the checks, so the positions can be compared exactly.
    const glm::vec3 flying = plane.position();
    craft.VehicleDamage(row.damage);
    EXPECT_EQ(craft.currentHealthPoints, row.health) << row.damage;
    EXPECT_EQ(plane.position() == glm::vec3(0, 100, 0), row.respawned) << row.damage;
    if (!row.respawned) EXPECT_EQ(plane.position(), flying);
    if (row.respawned) EXPECT_EQ(plane.GetComponent<engine::RigidBody>()->velocity(), glm::vec3(0));
  }
}

TEST(Aircraft, ACrashPutsItBackWhereItStarted) {
  engine::TestScene scene(kAirfield);
  engine::SceneObject& plane = scene["Plane"];
  float furthest = 0;
  bool startedAgain = false;
  // The limit of 180 ticks is 3 seconds, so a plane that never crashes fails the test and does not
  // hang it.
  for (int tick = 0; tick < 180 && !startedAgain; ++tick) {
    scene.RunTicks(1);
    // The plane also begins at z 0, so being near the start counts only after it has passed 20.
    // The wall's near face is at z 29 and the plane reaches 1 ahead of its centre, so contact
    // comes at about 28.
    startedAgain = furthest > 20 && plane.position().z < 1;
    furthest = std::max(furthest, plane.position().z);
  }
  EXPECT_TRUE(startedAgain) << "reached " << furthest;
}

}  // namespace
}  // namespace game
