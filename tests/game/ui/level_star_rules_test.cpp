#include "game/ui/results/level_star_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "game/objectives/manager/player_objectives_manager.h"

namespace game {
namespace {

// The lines are the bonus objectives' that the result screen lists, in its order: a primary
// objective, or one that the result does not show, is not a rule for a star.
TEST(LevelStarRules, SaysTheBonusObjectivesThatTheResultLists) {
  engine::TestScene scene(R"(
    name: MissionManager
    components: [PlayerObjectivesManager]
    children:
      - name: Escort
        components: [PlayerObjective: {settings: {name: Escort, category: Primary,
                                                   displaySetting: PrimaryObjectvies}}]
      - name: NoCrew
        components: [PlayerObjective: {settings: {name: NoCrew, category: Bonus, countable: true,
                                                  displaySetting: BonusObjectives}}]
      - name: Hidden
        components: [PlayerObjective: {settings: {name: Hidden, category: Bonus, countable: true,
                                                  displaySetting: DontDisplay}}]
      - name: Honour
        components: [PlayerObjective: {settings: {name: Honour, category: Bonus,
                                                  displaySetting: BonusObjectives}}]
  )");
  auto* manager = scene["MissionManager"].GetComponent<PlayerObjectivesManager>();
  manager->CollectObjectives();

  EXPECT_EQ(LevelStarRules::Rules(*manager), (std::vector<std::string>{"NoCrew", "Honour"}));
}

}  // namespace
}  // namespace game
