// Plays the workshop level of the older cannon as it is written in the content folder: stepped
// with its trigger held, it spins up for its sound's length, fires its burst and cools down.

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"
#include "engine/testing/test_scene.h"
#include "game/player/missiles/cannon_script.h"
#include "workshop_scene.h"

namespace game {
namespace {

TEST(WorkshopScenes, TheSalutingGunSpinsUpFiresItsBurstAndCoolsDown) {
  WorkshopLevel level("PlayerOldCannon.yaml");
  engine::TestScene& scene = level.scene;
  engine::Audio audio(engine::World::Get(), engine::Audio::Output::None);
  ASSERT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
  ASSERT_TRUE(level.Up());
  ASSERT_TRUE(scene.Eventually(10, [&] { return scene["LevelObjects/SalutingGun"].active(); }))
      << "the gun is manned once play begins";
  scene.RunTicks(1);
  auto& gun = *scene["LevelObjects/SalutingGun"].GetComponent<CannonScript>();
  EXPECT_EQ(gun.getReadyDuration, audio.ClipLength("LockOn"));
  EXPECT_EQ(gun.coolDownDuration, audio.ClipLength("Whoosh"));
  ASSERT_GT(gun.getReadyDuration, 0);

  // Held down, tick after tick, as a controller would step it.
  std::vector<CannonScript::WeaponState> seen;
  int ticks = 0;
  const auto step = [&](bool held) {
    gun.processInput(held);
    scene.RunTicks(1);
    ++ticks;
    if (seen.empty() || seen.back() != gun.weaponState) seen.push_back(gun.weaponState);
  };
  step(true);
  while (gun.weaponState == CannonScript::WeaponState::GetReady && ticks < 600) step(true);
  // As long as the sound, and a tick each to come into the step and to leave it.
  EXPECT_GE(ticks / 60.0, gun.getReadyDuration) << "it spins up for the sound";
  EXPECT_LE(ticks / 60.0, gun.getReadyDuration + 3.0 / 60);
  while (gun.weaponState != CannonScript::WeaponState::CoolDown && ticks < 600) step(true);
  EXPECT_EQ(gun.shotsFired, 3) << "a burst is three rounds, then it cools down";

  std::vector<engine::SceneObject*> rounds;
  for (engine::SceneObject* child : scene["LevelObjects/Projectiles"].children())
    if (child->active()) rounds.push_back(child);
  EXPECT_EQ(rounds.size(), 3u) << "the rounds are the level's, in its projectiles folder";

  while (gun.weaponState != CannonScript::WeaponState::Idle && ticks < 900) step(false);
  EXPECT_EQ(gun.weaponState, CannonScript::WeaponState::Idle);
  EXPECT_EQ(gun.shotsFired, 0);
  using S = CannonScript::WeaponState;
  EXPECT_EQ(seen, (std::vector<S>{S::GetReady, S::IsReady, S::FireOneRound, S::TryReloading,
                                  S::FireOneRound, S::TryReloading, S::FireOneRound,
                                  S::TryReloading, S::CoolDown, S::Idle}));
}

}  // namespace
}  // namespace game
