// Launchers and their rounds: the shot cycle and bursts, the sticky press of turrets, what the
// rounds hit and what a launcher asks the level to pool.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/combo_weapon.h"
#include "game/player/weapons/weapon_launcher.h"
#include "game/player/weapons/weapon_launcher_projectile.h"

namespace game {
namespace {

// Without gravity and drag a round keeps its muzzle speed, so the tests can work out from speed
// and time where it is.
constexpr std::string_view kRound = R"(
name: Round
components:
  - RigidBody: {useGravity: false, drag: 0}
  - WeaponLauncherProjectile: {lifeSpan: 1, damage: 20, defaultExplosion: {template: Blast}, groundExplosion: {template: Splash}}
)";

// Templates are added once the scene exists and before its first tick, in time for a launcher that
// names them. Derived fixtures pass a scene of their own and share the three templates.
struct Weapons : ::testing::Test {
  explicit Weapons(std::string_view yaml = R"(
- name: Gun
  position: [0, 100, 0]
  components:
    - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 2, projectileSpeed: 900, projectileType: {template: Round}}
)")
      : scene(yaml) {
    scene.AddTemplate("Round", std::string(kRound));
    scene.AddTemplate("Blast", "{name: Blast}");
    scene.AddTemplate("Splash", "{name: Splash}");
  }

  engine::TestScene scene;

  // Counts active objects at the top level of the scene with exactly this name. A round returned
  // to its pool is inactive and drops out, so the number means rounds in flight.
  int Count(std::string_view name) {
    int count = 0;
    for (engine::SceneObject* root : scene.scene()->roots())
      if (root->name() == name && root->active()) ++count;
    return count;
  }
};

// The overload with a target argument, here null, is a plain trigger that holds until it is
// released. The one without it, used further down, is the sticky press.
TEST_F(Weapons, AHeldTriggerFiresBurstsOfOneMoreThanTheMaximumAtTheMuzzleSpeed) {
  WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
  gun.FireButtonPress(true, nullptr);
  scene.RunTicks(4);  // Idle, GetReady, IsReady, Fire
  ASSERT_EQ(Count("Round"), 1);
  engine::SceneObject* round = scene.Find("Round");
  // The gun is not rotated, so its muzzle points along +z and the whole speed of 900 goes there.
  EXPECT_EQ(round->GetComponent<engine::RigidBody>()->velocity(), glm::vec3(0, 0, 900));
  while (gun.weaponState != WeaponLauncher::State::CoolDown) scene.RunTicks(1);
  EXPECT_EQ(Count("Round"), 3) << "maxiumNumberOfShots 2 gives bursts of 3";
  scene.RunTicks(1);
  EXPECT_EQ(gun.weaponState, WeaponLauncher::State::Idle) << "Continous cools down in a frame";

  gun.FireButtonPress(false, nullptr);
  scene.RunTicks(10);
  EXPECT_EQ(gun.weaponState, WeaponLauncher::State::Idle);
}

// Releasing does not cut the preparation short: the launcher waits out its 0.5 s, finds the
// trigger up and goes on to the cool-down instead of firing.
TEST_F(Weapons, ATriggerReleasedWhileGettingReadyCoolsDownWithoutFiring) {
  WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
  gun._getReadyDuration = 0.5;
  // Salve is chosen because the default mode leaves CoolDown after one frame, too briefly to be
  // observed here.
  gun.firingMode = WeaponLauncher::FiringMode::Salve;
  gun._coolDownDuration = 0.2;
  gun.FireButtonPress(true, nullptr);
  scene.RunTicks(3);
  ASSERT_EQ(gun.weaponState, WeaponLauncher::State::GetReady);
  gun.FireButtonPress(false, nullptr);
  // About 0.65 s after the press: the preparation ended near 0.5 and the cool-down of 0.2 runs to
  // about 0.7. Another 0.3 s is well past it.
  scene.RunSeconds(0.6f);
  EXPECT_EQ(gun.weaponState, WeaponLauncher::State::CoolDown) << "waits its cool-down";
  scene.RunSeconds(0.3f);
  EXPECT_EQ(gun.weaponState, WeaponLauncher::State::Idle);
  EXPECT_EQ(Count("Round"), 0);
}

// Ticks go on at scale zero but no game time passes, and the launcher must not step through its
// states. The press itself is kept, and the first round comes four ticks after time resumes.
TEST_F(Weapons, HoldsStillAtTimeScaleZero) {
  WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
  engine::Time::SetTimeScale(0);
  gun.FireButtonPress(true, nullptr);
  scene.RunTicks(20);
  EXPECT_EQ(Count("Round"), 0) << "a click on a result screen fires nothing";
  // The time scale is global, so it has to be restored for what runs afterwards.
  engine::Time::SetTimeScale(1);
  scene.RunTicks(4);
  EXPECT_EQ(Count("Round"), 1);
}

// The hold of 0.2 s counts from the first press. The second one, at 0.1 s, would keep the trigger
// down until 0.3 if it extended the hold, but at 0.22 it is already up.
TEST_F(Weapons, AStickyPressLetsGoByItselfAndIsNotExtended) {
  WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
  gun.FireButtonPress(true);
  scene.RunSeconds(0.1f);
  gun.FireButtonPress(true);
  gun.FireButtonPress(false);
  EXPECT_TRUE(gun._isTriggerPressed) << "a release does nothing";
  scene.RunSeconds(0.12f);
  EXPECT_FALSE(gun._isTriggerPressed) << "0.2 s after the first press";
}

// The launcher follows its round's prefab to the two explosions, so the level can pool those as
// well. The count of 20 is the firing rate.
TEST_F(Weapons, DeclaresItsRoundsAndTheirExplosionsForThePools) {
  WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
  std::vector<SpawnObjectData> needs = gun.LevelObjectPoolRequirements();
  ASSERT_EQ(needs.size(), 3u);
  EXPECT_EQ(needs[0].prefab->name(), "Round");
  EXPECT_EQ(needs[0].count, 20) << "one per shot a second";
  EXPECT_EQ(needs[1].prefab->name(), "Blast");
  EXPECT_EQ(needs[2].prefab->name(), "Splash");
  // With no round there is nothing to follow, so the explosions disappear from the list too.
  gun.projectileType = nullptr;
  EXPECT_TRUE(gun.LevelObjectPoolRequirements().empty());
}

// After a cool-down the combo moves on to the next launcher. With a single one the number wraps
// round to 0, and the trigger has to be pressed anew or the gun would stop after its first burst.
TEST_F(Weapons, TakingTurnsReArmsTheOnlyLauncherAfterEachCoolDown) {
  engine::TestScene& s = scene;
  WeaponLauncher& gun = *s["Gun"].GetComponent<WeaponLauncher>();
  ComboWeapon& combo = s["Gun"].AddComponent<ComboWeapon>();
  combo.weapons.emplace_back(&gun);
  combo.FireButtonPress(true, nullptr);
  s.RunSeconds(1);
  // A burst is three rounds, so six prove that the launcher was armed a second time.
  EXPECT_GE(Count("Round"), 6) << "two bursts or more in a second";
  EXPECT_EQ(combo._currentWeaponNumber, 0);
}

TEST_F(Weapons, AMaximumOfNoShotsFiresSingleShotsEachFollowedByACoolDown) {
  WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
  // One more than the maximum makes bursts of a single round here.
  gun.maxiumNumberOfShots = 0;
  gun.FireButtonPress(true, nullptr);
  std::vector<WeaponLauncher::State> seen;
  for (int tick = 0; tick < 14; ++tick) {
    scene.RunTicks(1);
    // Records a state when it differs from the last one seen, so the list gives the order of the
    // states without depending on how many ticks each takes.
    if (seen.empty() || seen.back() != gun.weaponState) seen.push_back(gun.weaponState);
  }
  using S = WeaponLauncher::State;
  // Has to be an assertion: the slice below takes seven entries and would run past the end of a
  // shorter list.
  ASSERT_GE(seen.size(), 7u);
  EXPECT_EQ(std::vector<S>(seen.begin(), seen.begin() + 7),
            (std::vector<S>{S::GetReady, S::IsReady, S::Fire, S::TryReloading, S::CoolDown, S::Idle,
                            S::GetReady}));
  EXPECT_EQ(Count("Round"), 2) << "one round a cycle";
}

// A combo hands its trigger and its target on: to all its launchers at once, or to one at a
// time, the next taking over when the one firing cools down.
// Two launchers, each with rounds of its own, and a boat to aim at.
struct Combos : Weapons {
  // The second launcher fires rounds named Shell, so that Count can tell which of the two has
  // fired.
  Combos()
      : Weapons(R"(
- name: Gun
  components:
    - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 2, projectileSpeed: 900, projectileType: {template: Round}}
- name: SecondGun
  components:
    - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 2, projectileSpeed: 900, projectileType: {template: Shell}}
- {name: Skiff, position: [0, 0, 400], components: [TargetingProperties: {}]}
)") {
    std::string shell(kRound);
    // Replaces the first five letters "Round" in the copy, which is the template's name. The rest
    // stays equal, so the two launchers differ in nothing but that name.
    scene.AddTemplate("Shell", shell.replace(shell.find("Round"), 5, "Shell"));
  }
};

TEST_F(Combos, ACombosLaunchersFireTogetherOrInTurnAtTheCombosTarget) {
  WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
  WeaponLauncher& other = *scene["SecondGun"].GetComponent<WeaponLauncher>();
  TargetingProperties& target = *scene["Skiff"].GetComponent<TargetingProperties>();

  ComboWeapon& combo = scene["Gun"].AddComponent<ComboWeapon>();
  combo.weapons = {&gun, &other};
  combo.firingMode = ComboWeapon::FiringModes::Simultaneous;
  combo.FireButtonPress(true, &target);
  // Long enough for the first shot of each launcher and too short for a second, which at 20 shots
  // a second follows 0.05 s later.
  scene.RunTicks(5);
  EXPECT_EQ(Count("Round"), 1);
  EXPECT_EQ(Count("Shell"), 1);
  // The target passes from the combo to the launcher and from there to the round, so the check at
  // the far end covers the whole chain.
  EXPECT_EQ(
      scene.Find("Shell")->GetComponent<WeaponLauncherProjectile>()->_targetProperties.TryGet(),
      &target);
  combo.FireButtonPress(false, &target);
  scene.RunSeconds(0.5f);
  // Both launchers must be idle before the mode changes; a burst still running would blur the
  // counts and the turns below.
  ASSERT_EQ(gun.weaponState, WeaponLauncher::State::Idle);
  ASSERT_EQ(other.weaponState, WeaponLauncher::State::Idle);

  // Rounds from the first half may still be flying, so the second half is measured against these
  // counts.
  const int rounds = Count("Round");
  const int shells = Count("Shell");
  combo.firingMode = ComboWeapon::FiringModes::TakeTurns;
  combo.FireButtonPress(true, &target);
  while (gun.weaponState != WeaponLauncher::State::CoolDown) scene.RunTicks(1);
  EXPECT_EQ(Count("Round"), rounds + 3);
  EXPECT_EQ(Count("Shell"), shells) << "the second waits its turn";
  // The turn passes one tick after the first launcher starts to cool down: its trigger is released
  // and the number moves to the second.
  scene.RunTicks(1);
  EXPECT_EQ(combo._currentWeaponNumber, 1);
  EXPECT_FALSE(gun._isTriggerPressed) << "the first is let go";
  // Gives the second launcher time to go through its own states to its first shot.
  scene.RunTicks(6);
  EXPECT_GT(Count("Shell"), shells);
}

// Rounds against what they can hit: the sea collider, an enemy's hull, scenery.
struct Rounds : Weapons {
  Rounds()
      : Weapons(R"(
- name: Gun
  position: [0, 100, 0]
  components:
    - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 0, projectileSpeed: 900, projectileType: {template: Round}}
- name: Sea
  tag: Ground
  position: [0, -10, 0]
  components: [BoxCollider: {size: [5000, 1, 5000]}]
- name: Skiff
  position: [0, 100, 400]
  components: [TargetingProperties: {}]
  children:
    - {name: Hull, tag: Enemy, components: [BoxCollider: {size: [10, 10, 10]}]}
)") {}
};

// The sea's collider is centred at -10 and 1 high, so its top is at -9.5. The splash must be
// raised from the point of impact to y 0. Down at 60 degrees the round gets there in about 0.14 s.
TEST_F(Rounds, ABurstOnTheSeaPutsItsSplashAtHeightZero) {
  scene["Skiff"].SetActive(false);
  engine::SceneObject& gun = scene["Gun"];
  gun.SetEulerAngles({60, 0, 0});  // down at the sea
  gun.GetComponent<WeaponLauncher>()->FireButtonPress(true, nullptr);
  scene.RunTicks(5);
  // Released after the first shot, so that one round is left to follow.
  gun.GetComponent<WeaponLauncher>()->FireButtonPress(false, nullptr);
  ASSERT_TRUE(scene.Eventually(1, [&] { return scene.Find("Splash") != nullptr; }));
  EXPECT_EQ(scene.Find("Splash")->position().y, 0);
  EXPECT_FALSE(scene.Find("Blast"));
  // A round that meets the sea need not vanish in the same frame as its splash, so it gets a few
  // ticks, unlike one that hits an enemy.
  scene.RunTicks(15);
  EXPECT_EQ(Count("Round"), 0) << "back to its pool";
}

// The gun fires level at a height of 100 with the skiff out of the way, so nothing but the life
// span of 1 s can end the round. It is still there a little over 0.9 s after the shot and gone at
// about 1.3.
TEST_F(Rounds, ARoundThatHitsNothingIsRemovedAfterItsLifeSpan) {
  scene["Skiff"].SetActive(false);
  scene["Gun"].GetComponent<WeaponLauncher>()->FireButtonPress(true, nullptr);
  scene.RunTicks(5);
  scene["Gun"].GetComponent<WeaponLauncher>()->FireButtonPress(false, nullptr);
  ASSERT_EQ(Count("Round"), 1);
  scene.RunSeconds(0.9f);
  EXPECT_EQ(Count("Round"), 1);
  scene.RunSeconds(0.4f);
  EXPECT_EQ(Count("Round"), 0);
}

// The enemy's properties are on the parent, so a hull cut loose leads to no target, and the round
// must neither explode nor stop.
TEST_F(Rounds, AnEnemyHullWithoutAParentStopsNothing) {
  engine::SceneObject& hull = scene["Skiff/Hull"];
  hull.SetParent(nullptr);
  scene["Gun"].GetComponent<WeaponLauncher>()->FireButtonPress(true, nullptr);
  scene.RunTicks(5);
  scene["Gun"].GetComponent<WeaponLauncher>()->FireButtonPress(false, nullptr);
  scene.RunSeconds(0.5f);
  EXPECT_FALSE(scene.Find("Blast"));
  engine::SceneObject* round = scene.Find("Round");
  ASSERT_TRUE(round) << "flies on";
  // Half a second at 900 is 450 units, past the hull's far face at 405.
  EXPECT_GT(round->position().z, 420);
}

TEST_F(Rounds, AnEnemyHitExplodesAndReturnsTheRoundAtOnce) {
  scene["Gun"].GetComponent<WeaponLauncher>()->FireButtonPress(true, nullptr);
  scene.RunTicks(5);
  scene["Gun"].GetComponent<WeaponLauncher>()->FireButtonPress(false, nullptr);
  ASSERT_TRUE(scene.Eventually(1, [&] { return scene.Find("Blast") != nullptr; }));
  // No tick runs between finding the blast and this count, so the round is gone in the same frame
  // and cannot hit a second time.
  EXPECT_EQ(Count("Round"), 0);
}

// The game's own rounds and rockets, fired at a skiff's target volume over a box: the cargo
// ship's hull, deck and crates (their layer, 9) do not stop them, land and scenery (layer 0) do.
TEST(ShippedRounds, PassThroughTheShipsDeckToTheSkiffBeyondButNotThroughLand) {
  // Has to come before the scenes, whose round templates are loaded from this folder.
  engine::SetContentFolder(engine::GameContentFolder());
  struct Case {
    const char* round;
    int boxLayer;
    bool reachesTheSkiff;
  };
  for (const Case& c : {Case{"Player/Round", 9, true}, Case{"Player/Round", 0, false},
                        Case{"Player/HeavyRound", 9, true}, Case{"Player/HeavyRound", 0, false},
                        Case{"Player/IceRocket", 9, true}, Case{"Player/IceRocket", 0, false}}) {
    engine::TestScene scene(std::string(R"(
- name: Gun
  position: [0, 100, 0]
  components:
    - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 0, projectileSpeed: 900,
                       projectileType: {template: )") +
                            c.round + R"(}}
- name: Box
  position: [0, 100, 200]
  layer: )" + std::to_string(c.boxLayer) +
                            R"(
  components: [BoxCollider: {size: [40, 40, 20]}]
- name: Skiff
  position: [0, 100, 400]
  components: [TargetingProperties: {}, EnemyBaseClass: {healthPoints: 1000}]
  children:
    - {name: TargetVolume, tag: Enemy, layer: 15, components: [BoxCollider: {size: [10, 10, 10]}]}
)");
    scene.RunTicks(1);
    EnemyBaseClass& skiff = *scene["Skiff"].GetComponent<EnemyBaseClass>();
    // Health and the readiness to be hit are set by hand after the first tick, since this scene
    // has no level to bring the enemy into play.
    skiff.currentHealthPoints = 1000;
    skiff.EnableTargetingAndDestruction();
    WeaponLauncher& gun = *scene["Gun"].GetComponent<WeaponLauncher>();
    gun.FireButtonPress(true, nullptr);
    scene.RunTicks(3);
    gun.FireButtonPress(false, nullptr);
    scene.RunSeconds(1);
    // Compared as a yes or no, because the three kinds of round need not do the same damage.
    EXPECT_EQ(skiff.currentHealthPoints < 1000, c.reachesTheSkiff)
        << c.round << " over a box on layer " << c.boxLayer;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A pirate's gun shooting at the player's helicopter.
TEST(PirateRounds, HitTheFlownHelicopterThroughItsBodyAndCostItTheRoundsDamage) {
  // The collider sits on the child named Hull, while the health is on the parent, so a hit has to
  // find its way up to the PlayerVehicle.
  engine::TestScene scene(R"(
- name: PirateGun
  position: [0, 200, 0]
  components:
    - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 0, projectileSpeed: 600, projectileType: {template: Round}}
- name: Heli
  tag: PlayerVehicle
  position: [0, 200, 300]
  components:
    - RigidBody: {mass: 1000, useGravity: false}
    - PlayerVehicle: {defaultVehicleControllerName: Hover, maximumHealthPoints: 1000}
    - QLVehicleController: {enabled: false, properties: {name: Hover}}
  children:
    - {name: Hull, tag: PlayerVehicle, components: [BoxCollider: {size: [8, 7, 22]}]}
)");
  // This test does not use the Weapons fixture, so it adds the round and its two explosions
  // itself.
  scene.AddTemplate("Round", std::string(kRound));
  scene.AddTemplate("Blast", "{name: Blast}");
  scene.AddTemplate("Splash", "{name: Splash}");
  scene.RunTicks(1);
  PlayerVehicle& vehicle = *scene["Heli"].GetComponent<PlayerVehicle>();
  // Damage counts only while the helicopter is flown, hence the whole way from reset to InGame
  // before the first shot.
  vehicle.ResetVehicle();
  vehicle.SpawnPlayerVehicle({0, 200, 300}, glm::quat(1, 0, 0, 0));
  vehicle.inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
  vehicle.ChangeState(VehicleState::InGame);
  // Holds the helicopter in the line of fire for the half second that a round at 600 needs for the
  // 300 units.
  scene["Heli"].GetComponent<engine::RigidBody>()->FreezeAll();

  WeaponLauncher& gun = *scene["PirateGun"].GetComponent<WeaponLauncher>();
  gun.FireButtonPress(true);  // a turret's sticky press
  // Stops at the first loss of health. The sticky press sends further rounds, and waiting longer
  // would let them add to the damage.
  ASSERT_TRUE(scene.Eventually(1, [&] { return vehicle.currentHealthPoints < 1000; }));
  // One round's 20 points from 1000, so the hit is counted once.
  EXPECT_EQ(vehicle.currentHealthPoints, 980);
  EXPECT_TRUE(scene.Find("Blast"));
}

}  // namespace
}  // namespace game
