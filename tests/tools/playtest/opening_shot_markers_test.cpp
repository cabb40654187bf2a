// Markers made while a level's opening shot holds the view look through the player's camera, so
// that once the shot hands back, the pirates that were there from the start are marked on the
// player's view and can be locked like any other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/level_object_indicator.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

// Ticks after the level comes into play: its opening shot is over, and the helicopter still
// looks up the channel towards the two gunboats at anchor.
constexpr int kTicksAfterTheShot = 25 * 60;

// The display states of the markers of the objects of that name.
std::vector<game::IndicatorPlacement::State> MarkersOf(engine::World& world,
                                                       const std::string& name) {
  std::vector<game::IndicatorPlacement::State> states;
  for (const game::LevelObjectIndicator* marker :
       world.FindObjectsOfType<game::LevelObjectIndicator>()) {
    const auto* placement = marker->GetComponent<game::IndicatorPlacement>();
    const engine::SceneObject* marked = marker->pointAtGameObject.TryGet();
    if (placement && marked && marked->name() == name) states.push_back(placement->displayState);
  }
  return states;
}

TEST(OpeningShot, LeavesTheGunboatsThatWereThereFromTheStartMarkedOnThePlayersView) {
  PlaytestOptions options;
  options.level = "HOMEWARD";
  options.pilot = "idle";
  options.seconds = 40;
  options.dataDir = (engine::DataFolder() / "opening-shot").string();
  PlaytestSession session(options);
  int ticksInPlay = 0;
  std::vector<game::IndicatorPlacement::State> bowGuns;
  session.afterTick = [&](engine::World& world) {
    const game::GameManager* manager = game::GameSystems::GameManager();
    const game::LevelManager* level =
        game::LevelSystems::instance ? game::LevelSystems::LevelManager() : nullptr;
    if (!manager || manager->currentLevelID != "HOMEWARD" || !level ||
        level->levelState != game::LevelState::Ingame)
      return;
    if (++ticksInPlay == kTicksAfterTheShot) bowGuns = MarkersOf(world, "FrontGun");
  };
  session.Run([](const LevelReport&) {});

  ASSERT_GE(ticksInPlay, kTicksAfterTheShot) << "the level was not in play long enough";
  ASSERT_EQ(bowGuns.size(), 2u) << "a marker for the bow gun of each gunboat";
  for (const game::IndicatorPlacement::State state : bowGuns)
    EXPECT_EQ(state, game::IndicatorPlacement::State::OnScreenVisible);
}

}  // namespace
}  // namespace playtest
