/*
 * Follows an earned achievement through the Achievements component, a real PlayerManager, the
 * database and the message service, from the completion message to the saved record and the
 * pop-up. The fixture cases register no social service; the later cases register a fake one and
 * check what is sent to it and what is merged from it. Services travel through the static
 * DependencyLocator, so each case registers fresh ones before it calls PlayerManager::Initialize.
 */
#include "game/progress/achievements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_scene.h"
#include "game/core/data/game_database.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/core/services/messages/achievement_reported_message.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/achievement_record.h"
#include "game/progress/player_data.h"
#include "game/progress/player_manager.h"
#include "game/services/i_social_service.h"

namespace game {
namespace {

class AchievementsTest : public ::testing::Test {
 protected:
  // The default member initialisers run before this body, so the scene already exists when the
  // services are registered. What matters for these cases is that registration still comes before
  // Initialize in SetUp.
  AchievementsTest() {
    DependencyLocator::Register<IGameDatabase>(database);
    DependencyLocator::Register<IMessageService>(messages);
  }
  void SetUp() override {
    players = scene["Systems"].GetComponent<PlayerManager>();
    achievements = scene["Systems/Achievements"].GetComponent<Achievements>();
    players->Initialize();
    messages->Subscribe(this, &AchievementsTest::Reported);
  }
  // The handler is bound to this fixture, while the service is shared with the locator, so the
  // handler has to come off before the fixture is destroyed.
  void TearDown() override { messages->Unsubscribe(this, &AchievementsTest::Reported); }
  void Reported(const AchievementReportedMessage& message) { popUps.push_back(message.ShortID); }

  // Both services are declared above the scene and are therefore destroyed after it, so components
  // can still reach them while the scene is torn down.
  std::shared_ptr<GameDatabase> database = std::make_shared<GameDatabase>();
  std::shared_ptr<DefaultMessageService> messages = std::make_shared<DefaultMessageService>();
  engine::TestScene scene{R"(
    name: Systems
    components: [PlayerManager]
    children: [{name: Board, components: [Achievements]}]
  )"};
  PlayerManager* players = nullptr;
  Achievements* achievements = nullptr;
  // Holds one entry per reported message, in order of arrival and with repeats kept, so its size
  // counts pop-ups and not distinct achievements.
  std::vector<std::string> popUps;
};

// Publishes the same completion twice. The first moves Wings out of the seven open achievements,
// saves it and shows it; the second only shows it again, so there are two pop-ups but still one
// record and one completed entry.
TEST_F(AchievementsTest, AnEarnedAchievementIsSavedAtOnceAndShownEachTime) {
  EXPECT_EQ(achievements->GetTotalCount(), 7);
  EXPECT_EQ(achievements->GetUnCompletedList().size(), 7u);
  messages->Publish(AchievementCompletedMessage("Wings", 1));
  EXPECT_TRUE(achievements->CheckIfCompleted("Wings"));
  EXPECT_EQ(popUps, (std::vector<std::string>{"Wings"}));

  std::vector<PlayerData> saved;
  // The number of callbacks is checked right after the call, so the load must answer exactly once
  // and before it returns. Each answer is copied, which lets the record be examined outside the
  // callback.
  database->NewLoadPlayerData("DEFAULT_PLAYER", [&](PlayerData& data) { saved.push_back(data); });
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_NE(saved[0].GetAchievementRecord("Wings"), nullptr);

  messages->Publish(AchievementCompletedMessage("Wings", 1));
  EXPECT_EQ(popUps.size(), 2u);
  EXPECT_EQ(players->GetAchievementRecords().size(), 1u);
  EXPECT_EQ(achievements->GetCompletedList().size(), 1u);
  EXPECT_EQ(achievements->GetCompletedList()[0].description.image, "AchievementIcons/earnedwings");
}

// Progress goes straight into the player manager, and CheckIfCompleted sees it there. The limit
// itself does not count as complete: 0.99 stays open while 0.995 is done, so a value need not
// reach exactly 1.
TEST_F(AchievementsTest, CompletionNeedsProgressAboveNinetyNineHundredths) {
  players->UpdateWithAchievement("KeepOut", 0.99f, false);
  players->UpdateWithAchievement("RoundHouse", 0.995f, false);
  EXPECT_FALSE(achievements->CheckIfCompleted("KeepOut"));
  EXPECT_TRUE(achievements->CheckIfCompleted("RoundHouse"));
  EXPECT_EQ(Achievements::GenerateKey("KeepOut", "Title"), "Achievement_KeepOut_Title");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A game service that takes every achievement reported to it.
class Service : public ISocialService {
 public:
  // Each coroutine finishes without suspending, and the state and sign-in answers are fixed, so
  // code that checks for a ready, signed-in service goes ahead at once.
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  engine::Task<bool> Login() override { co_return true; }
  bool IsAuthenticated() const override { return true; }
  engine::Task<bool> ReportAchievement(std::string id) override {
    // The ID is stored before success is returned. That success is what the test expects to see
    // turned into the record's reportedToItunes mark.
    taken.push_back(id);
    co_return true;
  }
  std::vector<std::string> taken;
};

// Calls ReportAchievement directly instead of publishing a message, then checks both ends: the
// service received the ID once, and the player's record carries the mark.
TEST(AchievementsService, AnEarnedAchievementIsReportedToTheGameServiceAndMarked) {
  auto service = std::make_shared<Service>();
  auto messages = std::make_shared<DefaultMessageService>();
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
  DependencyLocator::Register<IMessageService>(messages);
  DependencyLocator::Register<ISocialService>(service);
  engine::TestScene scene(R"(
    name: Systems
    components: [PlayerManager]
    children: [{name: Board, components: [Achievements]}]
  )");
  auto& players = *scene["Systems"].GetComponent<PlayerManager>();
  players.Initialize();
  scene["Systems/Achievements"].GetComponent<Achievements>()->ReportAchievement("Wings");
  // The report runs through a coroutine, so a frame is allowed to pass before its results are
  // read.
  scene.RunTicks(1);
  EXPECT_EQ(service->taken, std::vector<std::string>{"Wings"});
  ASSERT_NE(players.GetAchievementRecord("Wings"), nullptr);
  EXPECT_TRUE(players.GetAchievementRecord("Wings")->reportedToItunes);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A game service that keeps achievement progress of its own.
class Keeper : public Service {
 public:
  // Offers one value below the device's and one the device lacks, which covers both directions of
  // the merge.
  engine::Task<std::vector<AchievementRecord>> FetchAchievements() override {
    co_return std::vector<AchievementRecord>{{"Wings", 0.5f, true}, {"KeepOut", 1, true}};
  }
};

// The higher progress wins for each achievement. Wings is 1 on the device and 0.5 at the service,
// so it stays 1; KeepOut has no local record, so one is created with the service's 1.
TEST(AchievementsService, SignInMergesTheServicesProgressWithoutLoweringTheDevices) {
  auto service = std::make_shared<Keeper>();
  DependencyLocator::Register<IGameDatabase>(std::make_shared<GameDatabase>());
  DependencyLocator::Register<IMessageService>(std::make_shared<DefaultMessageService>());
  DependencyLocator::Register<ISocialService>(service);
  engine::TestScene scene(R"(
    name: Systems
    components: [PlayerManager]
    children: [{name: Board, components: [Achievements]}]
  )");
  auto& players = *scene["Systems"].GetComponent<PlayerManager>();
  players.Initialize();
  players.UpdateWithAchievement("Wings", 1, false);
  // Stands in for the main scene's start-up, which the achievements wait for.
  engine::SceneObject& systems = scene.world().CreateObject("GameSystems");
  systems.SetActive(false);  // its own start-up is not wanted here
  // The inactive object does not run its own start-up, so the static pointer and the ready flag
  // are set by hand, the pointer first so that it is valid once the flag is up.
  GameSystems::instance = &systems.AddComponent<GameSystems>();
  GameSystems::isReady = true;
  scene.RunTicks(3);
  ASSERT_NE(players.GetAchievementRecord("KeepOut"), nullptr);
  EXPECT_FLOAT_EQ(players.GetAchievementRecord("KeepOut")->progress, 1);
  EXPECT_FLOAT_EQ(players.GetAchievementRecord("Wings")->progress, 1);
}

}  // namespace
}  // namespace game
