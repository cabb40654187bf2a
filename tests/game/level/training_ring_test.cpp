// A ring of the flight school's course as the game ships it: the marks either side of it stand at
// the helicopter's height while it is the next ring to fly through, and not before or after.

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/scene/asset.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {
namespace {

TEST(TrainingRing, ItsHeightMarksFollowTheHelicopterOnlyWhileItIsTheNextRing) {
  engine::TestScene scene(R"(
- name: Player
  components: [PlayerScript: {currentVehicle: Heli}]
  children: [{name: Heli, position: [10, 90, -400]}]
- {name: Ring, template: Levels/TrainingRing, position: [0, 56, 0], rotation: [0, 30, 0]}
)");
  engine::Audio audio{scene.world(), engine::Audio::Output::None};
  ASSERT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
  scene.Build();
  GameSystems::isReady = true;
  PlayerObjectiveTarget& ring = *scene["Ring"].GetComponent<PlayerObjectiveTarget>();
  engine::SceneObject& heli = scene["Player/Heli"];
  const auto marks = [&] { return scene.world().Find("Ring/HeightMark"); };
  scene.RunTicks(2);
  EXPECT_FALSE(marks()) << "before its turn";

  ring.InProgress();
  scene.RunTicks(2);
  ASSERT_TRUE(marks()) << "while it is the next ring";
  EXPECT_NEAR(marks()->position().y, 90, 1e-3) << "level with the helicopter";
  EXPECT_NEAR(marks()->position().x, 0, 1e-3) << "on the ring's middle";
  EXPECT_NEAR(marks()->position().z, 0, 1e-3);
  heli.SetPosition({-30, 40, -150});
  scene.RunTicks(1);
  EXPECT_NEAR(marks()->position().y, 40, 1e-3) << "as it comes down";

  ring.Completed();
  scene.RunTicks(2);
  EXPECT_FALSE(marks()) << "once it is flown";
}

}  // namespace
}  // namespace game
