// The boarding skiff as the game ships it, under the helicopter's gun: its target volume takes
// the rounds, which pass through triggers, and the skiff loses health.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_sprite.h"
#include "game/enemies/base/enemy_base_class.h"
#include "game/player/weapons/weapon_launcher.h"
#include "game/player/weapons/weapon_launcher_projectile.h"
#include "game/ui/aiming/hit_marker.h"

namespace game {
namespace {

TEST(SkiffTemplate, TakesTheGunsRoundsOnItsTargetVolume) {
  engine::TestScene scene(R"(
    - name: Gun
      position: [0, 3, 0]
      components:
        - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 0, projectileSpeed: 900,
                           projectileType: {template: Player/Round}}
    - {name: Skiff, template: Enemies/Boats/Boarding/Skiff, position: [0, 0, 300]}
  )");
  scene.Build();
  auto* skiff = scene["Skiff"].GetComponent<EnemyBaseClass>();
  ASSERT_NE(skiff, nullptr);
  const int full = skiff->currentHealthPoints;
  ASSERT_GT(full, 0);
  auto* gun = scene["Gun"].GetComponent<WeaponLauncher>();
  gun->FireButtonPress(true, nullptr);
  scene.RunTicks(5);
  gun->FireButtonPress(false, nullptr);
  EXPECT_TRUE(scene.Eventually(1, [&] { return skiff->currentHealthPoints < full; }));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The first gun against a skiff from 40 over the sea: it reaches past 1,300 units, and a burst
// that arrives sinks her in three rounds, a fifth of a second. A skiff keeping pace with her ship
// is only hit from beyond a few hundred units when the gun leads her.
TEST(SkiffTemplate, TheFirstGunSinksAStillSkiffFarOffButACrossingOneOnlyWhenLed) {
  struct Case {
    float distance, speed;
    bool led, sunk;
  };
  for (const Case& c :
       {Case{300, 0, false, true}, Case{1300, 0, false, true}, Case{300, 30, false, true},
        Case{800, 30, false, false}, Case{800, 30, true, true}, Case{1300, 30, true, true}}) {
    engine::TestScene scene(R"(
    - name: Gun
      position: [0, 40, 0]
      components:
        - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 20, projectileSpeed: 900,
                           projectileType: {template: Player/Round}}
    - {name: Skiff, template: Enemies/Boats/Boarding/Skiff}
  )");
    scene.Build();
    engine::SceneObject& boat = scene["Skiff"];
    engine::SceneObject& gun = scene["Gun"];
    boat.SetPosition({0, 0, c.distance});
    // A sunk skiff may be gone from the scene: she is asked after only while she is there.
    const engine::Ref<EnemyBaseClass> skiff = *boat.GetComponent<EnemyBaseClass>();
    const auto afloat = [&] {
      return skiff && skiff->object().active() && skiff->currentHealthPoints > 0;
    };
    const int full = skiff->currentHealthPoints;
    gun.GetComponent<WeaponLauncher>()->FireButtonPress(true, nullptr);
    const float dt = 1.0f / 60;
    int firstHit = -1, tick = 0;
    for (; tick < 120 && afloat(); ++tick) {
      boat.SetPosition(boat.position() + glm::vec3(c.speed * dt, 0, 0));
      const glm::vec3 aim = boat.position() + glm::vec3(0, 3, 0);
      const float flight = glm::length(aim - gun.position()) / 900;
      gun.LookAt(c.led ? aim + glm::vec3(c.speed * flight, 0, 0) : aim);
      scene.RunTicks(1);
      if (firstHit < 0 && (!afloat() || skiff->currentHealthPoints < full)) firstHit = tick;
    }
    const bool sunk = !afloat();
    SCOPED_TRACE(testing::Message()
                 << c.distance << " units off at " << c.speed << (c.led ? " led" : ""));
    EXPECT_EQ(sunk, c.sunk);
    if (sunk) {
      EXPECT_LT(tick - firstHit, 0.3f * 60) << "three rounds of one burst";
      EXPECT_LT(tick * dt, c.distance / 900 + 0.4f) << "sunk once the rounds get there";
    }
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The sight shows the player's hits on a skiff, and the one that sinks her apart from the rest;
// rounds that say nothing of their hits (the pirates') show nothing there.
TEST(SkiffTemplate, ThePlayersHitsShowAtTheSightAndTheSinkingHitLongest) {
  for (const char* round : {"Player/Round", "QuietRound"}) {
    SCOPED_TRACE(round);
    engine::TestScene scene(std::string(R"(
    - name: Gun
      position: [0, 3, 0]
      components:
        - WeaponLauncher: {firingRate: 20, maxiumNumberOfShots: 0, projectileSpeed: 900,
                           projectileType: {template: )") +
                            round + R"(}}
    - {name: Skiff, template: Enemies/Boats/Boarding/Skiff, position: [0, 0, 300]}
    - name: Sight
      components: [HitMarker: {mark: Cross, hitSeconds: 0.25, killSeconds: 0.7}]
      children: [{name: Cross, components: [UISprite: {width: 72, height: 72}]}]
  )");
    scene.AddTemplate("QuietRound", R"(
name: QuietRound
components:
  - RigidBody: {useGravity: false, drag: 0}
  - WeaponLauncherProjectile: {lifeSpan: 1.5, damage: 20}
)");
    scene.Build();
    HitMarker& marker = *scene["Sight"].GetComponent<HitMarker>();
    auto& cross = *scene["Sight/Cross"].GetComponent<engine::UISprite>();
    EXPECT_EQ(cross.alpha(), 0) << "hidden before any hit";
    const engine::Ref<EnemyBaseClass> skiff = *scene["Skiff"].GetComponent<EnemyBaseClass>();
    auto* gun = scene["Gun"].GetComponent<WeaponLauncher>();
    const bool players = std::string(round) == "Player/Round";
    skiff->currentHealthPoints = 10000;  // hits alone at first
    gun->FireButtonPress(true, nullptr);
    ASSERT_TRUE(scene.Eventually(1, [&] { return skiff->currentHealthPoints < 10000; }));
    gun->FireButtonPress(false, nullptr);
    EXPECT_EQ(marker.showing() > 0, players);
    EXPECT_EQ(cross.alpha() > 0.9f, players) << "at full strength at first";
    EXPECT_FALSE(marker.showingADestroyingHit());
    if (!players) continue;
    scene.RunSeconds(1);
    EXPECT_EQ(cross.alpha(), 0) << "a hit is gone within its time";

    skiff->currentHealthPoints = 1;
    gun->FireButtonPress(true, nullptr);
    ASSERT_TRUE(scene.Eventually(2, [&] { return marker.showingADestroyingHit(); }));
    gun->FireButtonPress(false, nullptr);
    EXPECT_TRUE(!skiff || skiff->currentHealthPoints <= 0) << "she sank";
    scene.RunSeconds(0.3f);
    EXPECT_TRUE(marker.showingADestroyingHit()) << "the sinking outlasts a hit";
    EXPECT_GT(cross.alpha(), 0);
    scene.RunSeconds(0.5f);
    EXPECT_EQ(cross.alpha(), 0);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Rounds that strike a skiff already sunk, as the rest of a burst from both guns does in the
// step that sinks her, are no second sinking: the sight and its tick tell of one.
TEST(SkiffTemplate, OnlyTheRoundThatSinksASkiffShowsAsTheSinkingHit) {
  engine::TestScene scene(R"(
    - name: LeftGun
      position: [-2, 3, 0]
      components:
        - WeaponLauncher: {firingRate: 60, maxiumNumberOfShots: 0, projectileSpeed: 900,
                           projectileType: {template: Player/Round}}
    - name: RightGun
      position: [2, 3, 0]
      components:
        - WeaponLauncher: {firingRate: 60, maxiumNumberOfShots: 0, projectileSpeed: 900,
                           projectileType: {template: Player/Round}}
    - {name: Skiff, template: Enemies/Boats/Boarding/Skiff, position: [0, 0, 300]}
  )");
  scene.Build();
  int sinkings = 0, hits = 0;
  WeaponLauncherProjectile::OnTargetStruck.Add(
      &scene["LeftGun"], [&](bool destroyed) { ++(destroyed ? sinkings : hits); });
  auto* skiff = scene["Skiff"].GetComponent<EnemyBaseClass>();
  skiff->currentHealthPoints = 1;
  for (const char* gun : {"LeftGun", "RightGun"})
    scene[gun].GetComponent<WeaponLauncher>()->FireButtonPress(true, nullptr);
  EXPECT_TRUE(scene.Eventually(1, [&] { return sinkings > 0; }));
  scene.RunSeconds(0.5f);
  for (const char* gun : {"LeftGun", "RightGun"})
    scene[gun].GetComponent<WeaponLauncher>()->FireButtonPress(false, nullptr);
  scene.RunSeconds(1);
  EXPECT_EQ(sinkings, 1);
  EXPECT_EQ(hits, 0) << "a hit on the wreck costs her nothing";
}

}  // namespace
}  // namespace game
