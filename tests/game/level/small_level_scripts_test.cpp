/*
 * Puts small scripts into a level scene and checks when they act: a mission that ends once the
 * enemies are gone or a critical objective fails, and a countdown that sends a message when it
 * runs out. Both go through LevelWith, which builds the scene with the given objects under
 * LevelSystems, so they are looked up by paths such as "LevelSystems/Clock". Outcomes are read
 * from the mission manager's state, or from PingCounter, which stands on the same object as the
 * countdown and takes its message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/test_scene.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/destroy_all_enemies_mission.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/scripts/countdown_timer.h"
#include "game/level/stats/level_stats.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "level_scene_text.h"

namespace game {

// Counts the "Ping" messages it receives.
class PingCounter : public engine::Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  static void Describe(engine::Type<PingCounter>& type) {
    type.Operation("Ping", &PingCounter::Ping);
  }
};
REGISTER_COMPONENT(PingCounter, engine::Component);

namespace {

using engine::TestScene;

std::unique_ptr<TestScene> LevelWith(std::string_view extra) {
  auto scene = std::make_unique<TestScene>(testing::LevelSceneText(extra));
  scene->Build();
  return scene;
}

TEST(DestroyAllEnemiesMission, EndsTheMissionWhenTheLastEnemyIsGoneAfterItsDelay) {
  for (float delay : {0.0f, 5.0f}) {
    std::unique_ptr<TestScene> scene = LevelWith(R"(
    - name: MissionManager
      components:
        - MissionManager
        - DestroyAllEnemiesMission: {findGameObjectByName: MissionManager, message: EndMission}
)");
    auto* mission =
        scene->Find("LevelSystems/MissionManager")->GetComponent<DestroyAllEnemiesMission>();
    mission->messageDelay = delay;
    LevelStats::OnAllEnemiesDestroyed.Raise();
    // With 5 the mission is looked at after 4.9 s and again after 5.1 s. With 0 no tick runs at
    // all, so it must have ended inside Raise.
    if (delay > 0) {
      scene->RunSeconds(delay - 0.1f);
      EXPECT_EQ(LevelSystems::MissionManager()->state, MissionManager::State::NotStarted);
      scene->RunSeconds(0.2f);
    }
    EXPECT_EQ(LevelSystems::MissionManager()->state, MissionManager::State::Ended) << delay;
    scene.reset();
  }
}

TEST(DestroyAllEnemiesMission, EndsWhenAMissionCriticalObjectiveFailsLikeAnyMission) {
  std::unique_ptr<TestScene> scene = LevelWith(R"(
    - name: MissionManager
      components:
        - MissionManager
        - DestroyAllEnemiesMission: {findGameObjectByName: MissionManager, message: EndMission}
)");
  PlayerObjectivesManager::OnMissionCriticalObjectiveFailed.Raise();  // the player is lost
  EXPECT_EQ(LevelSystems::MissionManager()->state, MissionManager::State::Ended);
}

TEST(CountdownTimer, CountsThePlayTimeDownAndSendsInEveryFramePastZero) {
  std::unique_ptr<TestScene> scene = LevelWith(R"(
    - name: Clock
      components:
        - PingCounter
        - CountdownTimer: {countdownStartTime: 1, sendMessageOnFinish: true, messageTarget: ., message: Ping}
)");
  auto& manager = *LevelSystems::LevelManager();
  manager.levelState = LevelState::Ingame;
  auto& clock = *scene->Find("LevelSystems/Clock")->GetComponent<CountdownTimer>();
  auto& counter = *scene->Find("LevelSystems/Clock")->GetComponent<PingCounter>();
  scene->RunSeconds(0.5f);
  EXPECT_NEAR(clock.currentTime, 0.5f, 0.05f);
  EXPECT_EQ(counter.pings, 0);
  scene->RunSeconds(0.6f);
  // By now 1.1 s have run against a start time of 1. How many frames lie past zero depends on the
  // tick length, so the count so far is the base and ten more ticks must add exactly ten.
  const int after = counter.pings;
  EXPECT_GT(after, 0);
  scene->RunTicks(10);
  EXPECT_EQ(counter.pings, after + 10);
}

}  // namespace
}  // namespace game
