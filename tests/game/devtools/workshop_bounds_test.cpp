// Plays the workshop level of the edges of play as it is written in the content folder: the
// playable area, its far wall, a warning zone and a held-back convoy.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/testing/test_scene.h"
#include "game/level/flow/level_manager.h"
#include "game/level/rails/playable_area.h"
#include "game/player/player_script.h"
#include "game/ui/texts/ingame_text.h"
#include "game/world/markers/playable_area_border_visuals.h"
#include "game/world/ships/player_collision_warning.h"
#include "workshop_scene.h"

namespace game {
namespace {

TEST(WorkshopScenes, TheHarbourLimitsCountTheEnemiesInsideShowTheWallAndWarnOfTheRocks) {
  WorkshopLevel level("LevelBounds.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  const LevelManager& manager = *scene["LevelSystems/LevelManager"].GetComponent<LevelManager>();
  ASSERT_TRUE(level.InPlay()) << "the level starts and the helicopter is in it";

  // Every level has its area from the shared template; this one's is the harbour.
  const PlayableArea& area = *scene["LevelSystems/PlayableArea"].GetComponent<PlayableArea>();
  EXPECT_EQ(manager.playableArea.TryGet(), &area);
  EXPECT_EQ(area.Bounds().center, glm::vec3(0, 500, 0));
  ASSERT_TRUE(scene.Eventually(1, [&] { return !area.enemiesWithinArea.empty(); }));
  ASSERT_EQ(area.enemiesWithinArea.size(), 1u) << "the hulk beyond the edge is not in play";
  EXPECT_EQ(area.enemiesWithinArea[0].TryGet(), &scene["LevelObjects/HulkInside"]);

  // The convoy's escorts were held back once the game was up.
  EXPECT_FALSE(scene["Convoy/Escort0"].activeSelf());
  EXPECT_FALSE(scene["Convoy/Escort1"].activeSelf());

  // The helicopter flies in among the rocks: one warning, for as long as it is there.
  auto& rocks = *scene["LevelObjects/Rocks"].GetComponent<PlayerCollisionWarning>();
  EXPECT_EQ(rocks.shownText(), nullptr);
  PlayerScript::CurrentPlayerVehicleObject()->SetPosition({-300, 40, 300});
  ASSERT_TRUE(scene.Eventually(1, [&] { return rocks.shownText() != nullptr; }));
  ASSERT_EQ(rocks.objectsWithinCollisionZone.size(), 1u);
  EXPECT_EQ(rocks.objectsWithinCollisionZone[0].TryGet(),
            PlayerScript::CurrentPlayerVehicleObject());
  engine::SceneObject* warning = rocks.shownText();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->GetComponent<IngameText>()->text,
            std::vector<std::string>{"Rocks! Pull away from the stack"});
  scene.RunTicks(30);
  EXPECT_EQ(rocks.shownText(), warning) << "still the one text";
  PlayerScript::CurrentPlayerVehicleObject()->SetPosition({0, 80, -400});
  EXPECT_TRUE(scene.Eventually(1, [&] { return rocks.shownText() == nullptr; }))
      << "clear of the rocks, the warning goes";
  EXPECT_TRUE(rocks.objectsWithinCollisionZone.empty());

  // The wall stands on the area's far side and stays dark while the launch is far off both
  // axes; it comes up as the launch nears one, glowing round it.
  engine::SceneObject& wall = scene["LevelObjects/BorderWall"];
  const auto& border = *scene["LevelObjects/Border"].GetComponent<PlayableAreaBorderVisuals>();
  const engine::Model* wallModel = wall.GetComponent<engine::ModelRenderer>()->currentModel();
  ASSERT_TRUE(wallModel && wallModel->meshes().size() == 1u);
  const engine::Mesh& mesh = *wallModel->meshes()[0];
  ASSERT_EQ(mesh.positions.size(), 4u);
  for (const glm::vec3& corner : mesh.positions) EXPECT_EQ(corner.z, 1000);
  EXPECT_EQ(mesh.positions[0], glm::vec3(-1000, 0, 1000));
  EXPECT_EQ(mesh.positions[3], glm::vec3(1000, 1000, 1000));
  scene["LevelObjects/Launch"].SetPosition({1400, 0, 1400});
  scene.RunTicks(1);
  EXPECT_FALSE(border.IsClose());
  EXPECT_FALSE(wall.activeSelf());
  EXPECT_TRUE(scene.Eventually(5, [&] { return wall.activeSelf(); }));
  const glm::vec3 launch = scene["LevelObjects/Launch"].position();
  EXPECT_LT(launch.x, 500 + 5);
  const auto materials = wall.GetComponent<engine::ModelRenderer>()->sharedMaterials();
  ASSERT_FALSE(materials.empty());
  EXPECT_EQ(glm::vec3(materials.front()->GetVector("_PlayerPosition")), launch);
}

}  // namespace
}  // namespace game
