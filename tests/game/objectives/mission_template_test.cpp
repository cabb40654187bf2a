// The mission that every level makes from the shared template: its states wait, switched off,
// for their turn, while the objectives beside them stay on from load, as the objectives manager
// collects only those that are on.

#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/objectives/objectives/player_objective.h"

namespace game {
namespace {

TEST(MissionTemplate, KeepsItsObjectivesOnAndItsStatesOffUntilTheyAreEntered) {
  engine::TestScene scene(R"(
    name: MissionManager
    template: Levels/MissionManager
    children:
      - {name: Script, active: false, components: [ExecuteActionsState]}
      - name: Escort
        components: [PlayerObjective: {settings: {name: Escort, startTrigger: ExternalTrigger}}]
  )");
  scene.Build();
  for (const char* objective : {"MissionManager/StayAlive", "MissionManager/Escort"}) {
    EXPECT_TRUE(scene[objective].activeSelf()) << objective;
    EXPECT_EQ(scene[objective].GetComponent<PlayerObjective>()->state, ObjectiveState::NotStarted)
        << objective;
  }
  // The stay-alive objective has nothing to show, so the HUD follows the level's own first.
  EXPECT_GT(scene["MissionManager/StayAlive"].GetComponent<PlayerObjective>()->CurrentPriority(),
            scene["MissionManager/Escort"].GetComponent<PlayerObjective>()->CurrentPriority());
  for (const char* state : {"MissionManager/Opening", "MissionManager/Spawn",
                            "MissionManager/Evaluate", "MissionManager/Script"})
    EXPECT_FALSE(scene[state].activeSelf()) << state;
}

}  // namespace
}  // namespace game
