/*
 * Checks which level objects get an edge marker from the HUD's manager, and what becomes of a
 * marker when its enemy goes away. The fixture builds the scene with the HUD switched off, fills
 * the level's list of active enemies and then switches the HUD on, so one enemy is there
 * beforehand and the others come in through OnAddLevelObjectToGame. Both tests read the result
 * from the targets of the markers in the scene, not from the manager.
 */
#include "game/ui/indicators/off_screen_indicator_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/level/stats/level_stats.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/ui/indicators/off_screen_indicator.h"

namespace game {
namespace {

// A level with a pirate already about when the HUD comes up, two more pirates and a ship that
// join later, and the HUD's manager of edge markers.
class OffScreenIndicatorManagerTest : public ::testing::Test {
 protected:
  OffScreenIndicatorManagerTest() {
    scene.AddTemplate("Hud/Marker", "{name: Marker, components: [OffScreenIndicator: {}]}");
    // Filled before the HUD goes active: the first test expects Early to be marked without any
    // call to Add.
    scene["LevelManager"].GetComponent<LevelStats>()->activeEnemies = {&scene["Early"]};
    scene["Hud"].SetActive(true);
    manager = scene["Hud"].GetComponent<OffScreenIndicatorManager>();
  }
  void Add(const char* name) {
    manager->OnAddLevelObjectToGame(&scene[name], scene[name].GetComponent<GamePlayStatsScript>());
  }
  // The markers and the objects they point at.
  std::vector<engine::SceneObject*> Marked() {
    std::vector<engine::SceneObject*> marked;
    // Looks at root objects alone, and in their order, so the comparisons below check the order of
    // the markers as well as their targets.
    for (engine::SceneObject* root : scene.scene()->roots())
      if (auto* marker = root->GetComponent<OffScreenIndicator>())
        marked.push_back(marker->pointAtGameObject.TryGet());
    return marked;
  }

  engine::TestScene scene{R"(
    - {name: LevelManager, components: [LevelStats: {}]}
    - {name: Early, components: [GamePlayStatsScript: {type: Enemy}]}
    - {name: Skiff, components: [GamePlayStatsScript: {type: Enemy}]}
    - {name: Tug, components: [GamePlayStatsScript: {type: Enemy}]}
    - {name: Crew, components: [GamePlayStatsScript: {type: SubEnemy}]}
    - {name: Ship, components: [GamePlayStatsScript: {type: Friendly}]}
    - name: Hud
      active: false
      components: [OffScreenIndicatorManager: {indicatorPrefab: {template: Hud/Marker}}]
  )"};
  OffScreenIndicatorManager* manager = nullptr;
};

TEST_F(OffScreenIndicatorManagerTest, MarksEachEnemyOnceAndNothingElse) {
  EXPECT_EQ(Marked(), (std::vector<engine::SceneObject*>{&scene["Early"]}))
      << "the pirates about when it comes up";
  // Five calls bring one new marker: Ship is Friendly, Crew is a SubEnemy, the second Skiff is a
  // repeat, and Early was marked when the HUD came up.
  for (const char* name : {"Skiff", "Ship", "Crew", "Skiff", "Early"}) Add(name);
  EXPECT_EQ(Marked(), (std::vector<engine::SceneObject*>{&scene["Early"], &scene["Skiff"]}));
}

TEST_F(OffScreenIndicatorManagerTest, AMarkerOutlivesAPooledEnemyButNotADestroyedOne) {
  Add("Skiff");
  Add("Tug");
  scene["Skiff"].SetActive(false);
  scene["Tug"].Destroy();
  scene.RunTicks(2);
  EXPECT_EQ(Marked(), (std::vector<engine::SceneObject*>{&scene["Early"], &scene["Skiff"]}));
}

}  // namespace
}  // namespace game
