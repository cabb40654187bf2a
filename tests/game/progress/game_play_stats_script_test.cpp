/*
 * Checks how GamePlayStatsScript turns destructions, collisions and pick-ups into class-wide
 * events, and how it announces objects entering and leaving the game. A life lasts from one
 * activation to the next, and switching an object off and on stands for its return from the pool.
 * The fixture counts events in Heard, and the tests call the report methods directly, with no
 * weapons or physics involved.
 */
#include "game/progress/scoring/game_play_stats_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/test_scene.h"
#include "game/level/registry/level_systems.h"

namespace game {
namespace {

using engine::TestScene;

// Listens to the class-wide events for as long as the scene's probe object lives.
struct Heard {
  int added = 0;
  int removed = 0;
  int kills = 0;
  // Keeps the single amounts in order, not a sum, so a repeated or missing payment shows up.
  std::vector<int> credits;
  // This and the next counter are fed by the boat's own events, which only the first test listens
  // to.
  int weaponKills = 0;
  int collisions = 0;
};

class GamePlayStatsScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene has no LevelSystems object, so the static flag is raised by hand.
    LevelSystems::isReady = true;
    owner = &scene["Probe"];
    // The events are static and outlive a single test, so each listener is tied to the probe
    // object as its owner.
    GamePlayStatsScript::OnAddLevelObjectToGame.Add(
        owner, [this](engine::SceneObject*, GamePlayStatsScript*) { ++heard.added; });
    GamePlayStatsScript::OnRemoveLevelObjectFromGame.Add(
        owner, [this](engine::SceneObject*, GamePlayStatsScript*) { ++heard.removed; });
    GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(
        owner, [this](GamePlayStatsScript*) { ++heard.kills; });
    GamePlayStatsScript::OnPlayerPlayerPickupACredit.Add(
        owner, [this](int value) { heard.credits.push_back(value); });
  }
  GamePlayStatsScript& Stats(std::string_view path) {
    return *scene[path].GetComponent<GamePlayStatsScript>();
  }

  TestScene scene{R"(
    - name: Probe
    - name: Boat
      components: [GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true,
                                         reportScoreOnContactWithAI: true, baseScoreValue: 100,
                                         baseCreditValue: 2}]
    - name: Buoy
      components: [GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true,
                                         baseCreditValue: 3}]
  )"};
  engine::SceneObject* owner = nullptr;
  Heard heard;
};

// Whichever cause comes first uses up the life's report. The boat's weapon destruction gives one
// kill and 2 credits; the second call and the collision add neither, though the collision still
// raises the boat's own event.
TEST_F(GamePlayStatsScriptTest, ADestructionScoresOncePerLife) {
  GamePlayStatsScript& boat = Stats("Boat");
  boat.OnDestroyedByCollision.Add([this](GamePlayStatsScript*) { ++heard.collisions; });
  boat.OnDestroyedByPlayerWithWeapons.Add([this](GamePlayStatsScript*) { ++heard.weaponKills; });
  boat.ReportStatsForDestroyedWithWeapons();
  boat.ReportStatsForDestroyedWithWeapons();
  boat.ReportStatsForHitByCollision();
  EXPECT_EQ(heard.kills, 1);
  EXPECT_EQ(heard.weaponKills, 1);
  EXPECT_EQ(heard.credits, (std::vector<int>{2}));
  EXPECT_EQ(heard.collisions, 1) << "the object's own event is raised on every collision";

  // An object worth no points gives its credits but reports no kill.
  Stats("Buoy").ReportStatsForDestroyedWithWeapons();
  EXPECT_EQ(heard.kills, 1);
  EXPECT_EQ(heard.credits, (std::vector<int>{2, 3}));

  // A new life from the pool scores again.
  scene["Boat"].SetActive(false);
  scene["Boat"].SetActive(true);
  boat.ReportStatsForHitByCollision();
  EXPECT_EQ(heard.kills, 2);
}

// Picking up has the same limit as destruction: the second call in a life pays nothing, and
// reactivation allows another 3 credits.
TEST_F(GamePlayStatsScriptTest, ACreditIsPickedUpOncePerLife) {
  GamePlayStatsScript& buoy = Stats("Buoy");
  buoy.ReportCreditPickUp();
  buoy.ReportCreditPickUp();
  EXPECT_EQ(heard.credits, (std::vector<int>{3}));
  scene["Buoy"].SetActive(false);
  scene["Buoy"].SetActive(true);
  buoy.ReportCreditPickUp();
  EXPECT_EQ(heard.credits, (std::vector<int>{3, 3}));
}

// A departure is announced only for an object that has entered. The removed count goes 2 for both
// objects, 3 when the boat leaves again, still 3 for the activation that saw no tick, and 4 when
// the buoy is destroyed.
TEST_F(GamePlayStatsScriptTest, LeavingIsAnnouncedOnceForEachEntryAlsoOnDestruction) {
  // Both entered while the scene loaded.
  scene["Boat"].SetActive(false);
  scene["Buoy"].SetActive(false);
  EXPECT_EQ(heard.removed, 2);
  scene["Boat"].SetActive(true);
  scene["Buoy"].SetActive(true);
  // Entry is announced during later ticks, not by SetActive itself, so the scene has to run before
  // the count is read.
  scene.RunTicks(2);
  EXPECT_EQ(heard.added, 2);

  scene["Boat"].SetActive(false);
  scene["Boat"].SetActive(true);  // back from the pool, switched off before it entered again
  scene["Boat"].SetActive(false);
  EXPECT_EQ(heard.removed, 3);
  scene["Buoy"].Destroy();
  scene.RunTicks(1);
  EXPECT_EQ(heard.removed, 4);
}

// The first destruction happens before this test adds any listener, yet it must still mark the
// life as reported. Both listeners are then added, so zero credits shows that the second call was
// refused and not merely unheard.
TEST(GamePlayStatsScript, WithoutAScoreListenerADestructionStillEndsTheLifesReport) {
  TestScene scene(R"(
    name: Boat
    components: [GamePlayStatsScript: {reportScoreWhenDestroyedWithWeapons: true,
                                       baseScoreValue: 100, baseCreditValue: 2}]
  )");
  auto& boat = *scene["Boat"].GetComponent<GamePlayStatsScript>();
  int credits = 0;
  boat.ReportStatsForDestroyedWithWeapons();
  GamePlayStatsScript::OnPlayerPlayerPickupACredit.Add(&boat, [&](int) { ++credits; });
  GamePlayStatsScript::OnPlayerDestroyedAnObject.Add(&boat, [](GamePlayStatsScript*) {});
  boat.ReportStatsForDestroyedWithWeapons();
  EXPECT_TRUE(boat.m_hasReportedStats);
  EXPECT_EQ(credits, 0);
}

}  // namespace
}  // namespace game
