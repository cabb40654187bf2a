/*
 * Runs the analytics service against a real privacy service and checks which events reach the
 * queue file, read back after the reports. The fixture's tests may seed the stored settings first;
 * Start then brings up privacy before analytics, whose start data is the consent that privacy
 * answers with. After that, the consent answers and the DISPLAYED_LEGAL setting decide whether a
 * report is written, held or dropped. The tests without the fixture cover the fail reason taken
 * from a level's objectives, the service before Init or without privacy, and the rounding and size
 * cap behind the queue.
 */
#include "game/services/analytics/ql_analytics.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/write_queue.h"
#include "engine/testing/test_scene.h"
#include "game/core/services/dependency_locator.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/manager/player_objectives_manager.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/services/analytics/analytics_platform_cloud.h"
#include "game/services/analytics_init_data.h"
#include "game/services/privacy/privacy_service.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// The real privacy service in a known country, the real analytics service and its real device
// back end; the events are read back from the queue file.
class QLAnalyticsTest : public ::testing::Test {
 protected:
  // The country lookup answers "DE" without waiting on anything. Privacy is registered here
  // because analytics.Init runs later, from Start, and the service has to be in place by then.
  QLAnalyticsTest() {
    privacy = std::make_shared<PrivacyService>(
        []() -> engine::Task<std::optional<std::string>> { co_return std::string("DE"); });
    DependencyLocator::Register<IPrivacyService>(privacy);
  }
  // Ticks the world at most five times and stops as soon as the task is done; a task that is
  // already done costs no tick.
  template <typename T>
  T Await(engine::Task<T> task) {
    for (int i = 0; i < 5 && !task.done(); ++i) world.Tick();
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning T cannot do.
    EXPECT_TRUE(task.done());
    return task.result();
  }
  void Start(bool legalShown) {
    if (legalShown) settings().SetInt("DISPLAYED_LEGAL", 1);
    // Privacy has to finish first, because the next line reads AnalyticsConsent() from it to build
    // the analytics start data.
    ASSERT_TRUE(Await(privacy->Init({})));
    ASSERT_TRUE(Await(analytics.Init(AnalyticsInitData(privacy->AnalyticsConsent()))));
  }
  // "name parameters" of each queued event, without its time.
  Strings Events() {
    Strings events;
    for (const std::string& line : queue.Lines()) {
      // 8 and 13 are the lengths of the two search keys, so both positions fall just past them.
      // The last character of the line, the event's own closing brace, is cut off. A line
      // {"name":"screenShown","parameters":{"screenName":"Title"}} becomes screenShown
      // {"screenName":"Title"}. This needs the parameters to be the last field of the event.
      const std::size_t name = line.find("\"name\":\"") + 8;
      const std::size_t parameters = line.find("\"parameters\":") + 13;
      events.push_back(line.substr(name, line.find('"', name) - name) + " " +
                       line.substr(parameters, line.size() - parameters - 1));
    }
    return events;
  }
  static engine::StoredSettings& settings() { return engine::StoredSettings::Instance(); }
  // An earlier launch in which the player agreed to both.
  static void AgreedBefore() {
    // Tests call this before Start, so that the answers are already stored when privacy->Init
    // runs.
    settings().SetString("legalConsents",
                         R"({"ANALYTICS_CONSENT":true,"TARGETED_ADS_CONSENT":true})");
  }

  // Declared first and so destroyed last: the world outlives the services whose tasks it ticks.
  engine::World world;
  std::shared_ptr<PrivacyService> privacy;
  QLAnalytics analytics;
  // A second queue object on the file that the analytics back end writes; the tests only read
  // through it.
  AnalyticsEventQueue queue{engine::DataFolder() / "analytics_queue.jsonl"};
};

TEST_F(QLAnalyticsTest, RecordsEachReportAsItsNamedEvent) {
  AgreedBefore();
  Start(true);
  EXPECT_TRUE(analytics.IsCollecting());
  // 12.5 and 13.5 are exact ties in binary. Rounding halves to even gives 12 and 14, while
  // rounding halves up would give 13 and 14.
  analytics.ReportLevelCompleted("SKY_THIEVES", "Sky Thieves", 12.5f);
  analytics.ReportLevelCompleted("SKY_THIEVES", "Sky Thieves", 13.5f);
  analytics.ReportLevelFailed("WRECKERS_BAY", "Wreckers Bay", 61.2f);
  // Two opportunities must give two events with a count of 1 each, not one event with a running
  // total.
  analytics.ReportShowAdOpportunity();
  analytics.ReportShowAdOpportunity();
  // 59.5 is a tie as well and goes to the even 60. The times reported further down, 0.25 and 4.5,
  // keep their fractions.
  analytics.ReportFPS(59.5f, 2);
  analytics.ReportQualitySetting("max");
  analytics.ReportTime("startup_social", 0.25f);
  analytics.ReportScreenShown("MainMenu");
  analytics.ReportAdActivity(true, 4.5f);
  analytics.ReportPlayerSettingsUsed();  // no control scheme selected: nothing
  analytics.ReportGameCompleted();       // no first-session date: nothing

  // The whole list is compared, so this also checks the order, that Init put gameLaunched first,
  // and that the last two reports left no event.
  EXPECT_EQ(
      Events(),
      (Strings{
          R"(gameLaunched {"version":"Store.1.0.4.5"})",
          R"(levelCompleted {"levelName":"Sky Thieves","levelId":"SKY_THIEVES","levelRating":50.0,"seconds":12})",
          R"(levelCompleted {"levelName":"Sky Thieves","levelId":"SKY_THIEVES","levelRating":50.0,"seconds":14})",
          R"(levelFailed {"levelName":"Wreckers Bay","levelId":"WRECKERS_BAY","levelFailReason":"Test Fail","seconds":61})",
          R"(adOpportunity {"count":1})",
          R"(adOpportunity {"count":1})",
          R"(levelFPS {"levelName":"","averageFPS":60,"freezes":2,"device":"Linux desktop"})",
          R"(qualitySetting {"id":"max","device":"Linux desktop"})",
          R"(timeTracking {"trackerId":"startup_social","time":0.25})",
          R"(screenShown {"screenName":"MainMenu"})",
          R"(adDisplay {"adFilled":true,"displayTime":4.5})",
      }));
  EXPECT_EQ(analytics.PrivacyPolicyURL(), "privacy/policy.html");
}

// In a level, a failure names the mission-critical objective that failed, or the player's death
// when none did.
TEST(QLAnalyticsFailReason, NamesTheFailedMissionCriticalObjectiveElseThePlayersDeath) {
  engine::TestScene scene(R"(
    - name: MissionManager
      components: [MissionManager, PlayerObjectivesManager]
      children:
        - name: ProtectTheFerry
          components:
            - PlayerObjective:
                objectiveTargets: [T]
                settings: {startTrigger: ExternalTrigger, isMissionCritical: true,
                           targetRelationship: ExclusiveSingleTarget}
          children: [{name: T, components: [PlayerObjectiveTarget]}]
    - {name: LevelSystems, components: [LevelSystems]}
    - {name: LevelObjects, components: [LevelObjectsHierarchy]}
  )");
  scene.Build();
  ASSERT_NE(LevelSystems::PlayerObjectivesManager(), nullptr);
  LevelSystems::PlayerObjectivesManager()->CollectObjectives();
  // The critical objective is collected by now but has not failed, so the answer is still the
  // player's death.
  EXPECT_EQ(QLAnalytics::DefaultFailReason(), "Player Death");

  auto& ferry = *scene["MissionManager/ProtectTheFerry"].GetComponent<PlayerObjective>();
  auto& target = *scene["MissionManager/ProtectTheFerry/T"].GetComponent<PlayerObjectiveTarget>();
  // The objective has an external start trigger, so the test starts it by hand. Its one target
  // then goes in progress and fails, which fails the objective. The reason is the name of the
  // objective's scene object, not that of the target T.
  ferry.StartObjective();
  target.InProgress(&ferry);
  target.Failed();
  EXPECT_EQ(QLAnalytics::DefaultFailReason(), "ProtectTheFerry");
}

TEST_F(QLAnalyticsTest, DropsEverythingWithoutConsentAndFollowsLaterAnswers) {
  settings().SetString("legalConsents", R"({"ANALYTICS_CONSENT":false})");
  Start(true);
  EXPECT_FALSE(analytics.IsCollecting());
  analytics.ReportScreenShown("MainMenu");
  EXPECT_TRUE(Events().empty());  // the launch report too
  // The platform exists even without consent, which is what lets a later answer switch it on
  // without another Init.
  ASSERT_EQ(analytics.platforms().size(), 1u);
  const IQLAnalyticsPlatform& platform = *analytics.platforms().front();
  EXPECT_FALSE(platform.IsCollecting());

  // Agreeing to targeted ads alone must not start the collection.
  privacy->SetConsent("TARGETED_ADS_CONSENT", true);
  EXPECT_FALSE(platform.IsCollecting());
  privacy->SetConsent("ANALYTICS_CONSENT", true);
  EXPECT_TRUE(platform.IsCollecting());
  analytics.ReportScreenShown("Options");
  privacy->SetConsent("ANALYTICS_CONSENT", false);
  EXPECT_FALSE(platform.IsCollecting());
  analytics.ReportScreenShown("Title");
  // Only the report made between the yes and the no is there. The launch report and MainMenu came
  // after a stored refusal, so they were dropped and do not turn up once consent is given.
  EXPECT_EQ(Events(), (Strings{R"(screenShown {"screenName":"Options"})"}));
}

TEST_F(QLAnalyticsTest, HoldsReportsUntilTheLegalDialogHasBeenShown) {
  AgreedBefore();
  Start(false);
  analytics.ReportScreenShown("Loader");
  EXPECT_TRUE(Events().empty());

  settings().SetInt("DISPLAYED_LEGAL", 1);
  analytics.ReportScreenShown("MainMenu");
  // Held reports are written in the order they were made, ahead of the one made after the dialog.
  EXPECT_EQ(Events(), (Strings{R"(gameLaunched {"version":"Store.1.0.4.5"})",
                               R"(screenShown {"screenName":"Loader"})",
                               R"(screenShown {"screenName":"MainMenu"})"}));
}

TEST_F(QLAnalyticsTest, KeepsNothingOfAPlayerWhoRefusesInTheLegalDialog) {
  Start(false);
  analytics.ReportScreenShown("Loader");
  // The refusal comes while the launch report and Loader are still held, and before the dialog
  // counts as shown. It must throw them away for good: the yes below lets through later reports
  // only.
  privacy->SetConsent("ANALYTICS_CONSENT", false);
  settings().SetInt("DISPLAYED_LEGAL", 1);
  privacy->SetConsent("ANALYTICS_CONSENT", true);  // a later change of mind
  analytics.ReportScreenShown("MainMenu");
  EXPECT_EQ(Events(), (Strings{R"(screenShown {"screenName":"MainMenu"})"}));
}

TEST(QLAnalytics, SendsNothingAndHasNoPolicyBeforeInit) {
  QLAnalytics analytics;
  EXPECT_EQ(analytics.PrivacyPolicyURL(), "");
  EXPECT_EQ(analytics.State(), DependencyState::None);
  // With no platform to pass the report to, the call must simply return.
  analytics.ReportScreenShown("MainMenu");
  EXPECT_TRUE(analytics.platforms().empty());
}

TEST(QLAnalytics, StartsWithoutAPrivacyServiceAndThenCollectsNothing) {
  DependencyLocator::Register<IPrivacyService>(nullptr);
  engine::World world;
  QLAnalytics analytics;
  // The start data says yes, but with no privacy service to ask nothing may be collected. Init
  // still succeeds, so the missing service does not stop the start.
  engine::Task<bool> init = analytics.Init(AnalyticsInitData(true));
  for (int i = 0; i < 5 && !init.done(); ++i) world.Tick();
  ASSERT_TRUE(init.done());
  EXPECT_TRUE(init.result());
  EXPECT_FALSE(analytics.IsCollecting());
  analytics.ReportScreenShown("Title");
  EXPECT_TRUE(AnalyticsEventQueue(engine::DataFolder() / "analytics_queue.jsonl").Lines().empty());
}

TEST(AnalyticsPlatform_Cloud, RoundsHalvesToEvenAndRefusesOtherStartData) {
  // The first three values are ties and go to the even neighbour, also below zero; 12.49 is under
  // the half and goes down.
  for (const auto& [value, rounded] :
       std::vector<std::pair<double, int>>{{2.5, 2}, {3.5, 4}, {-2.5, -2}, {12.49, 12}}) {
    EXPECT_EQ(AnalyticsPlatform_Cloud::Rounded(value), rounded) << value;
  }
  engine::World world;
  AnalyticsPlatform_Cloud platform;
  // The string is not the type that Init casts its std::any to. The exception stays in the task
  // and comes out at result(), and the state remains at Initializing.
  engine::Task<bool> init = platform.Init(std::string("yes"));
  world.Tick();
  ASSERT_TRUE(init.done());
  EXPECT_THROW(init.result(), std::bad_any_cast);
  EXPECT_EQ(platform.State(), DependencyState::Initializing);
}

TEST(AnalyticsEventQueue, LetsTheOldestEventsGoFirstPastItsCapAndDeletesOnRequest) {
  AnalyticsEventQueue queue(engine::DataFolder() / "queue.jsonl", 12);
  for (const char* line : {"one", "two", "three", "four", "a-line-too-long-to-keep"}) {
    queue.Push(line);
  }
  // With a newline each, "three" and "four" take 6 + 5 = 11 of the 12 bytes, and "two" would make
  // it 15. The last line has 23 characters, more than the whole cap, so it is refused without
  // pushing out the others.
  EXPECT_EQ(queue.Lines(), (Strings{"three", "four"}));
  queue.Clear();
  EXPECT_TRUE(queue.Lines().empty());
}

TEST(AnalyticsEventQueue, PastItsCapRewritesTheFileOnceForManyEventsNotForEachOne) {
  engine::WriteQueue& writes = engine::WriteQueue::Instance();
  writes.Start();
  const std::filesystem::path file = engine::DataFolder() / "queue.jsonl";
  AnalyticsEventQueue queue(file, 400);
  const std::uint64_t before = writes.queuedCount();
  constexpr int kEvents = 200;  // ten bytes each: five times the cap
  for (int i = 0; i < kEvents; ++i) queue.Push(fmt::format("event-{:03}", i));
  // Each push queues one write of its own; what is left after taking those off are the rewrites.
  // The cap holds 40 lines of ten bytes and a rewrite frees about ten, so the 160 pushes after the
  // first 40 need about 15 rewrites.
  const std::uint64_t rewrites = writes.queuedCount() - before - kEvents;
  EXPECT_LE(rewrites, 20u) << "a quarter of the cap is freed at each rewrite";
  EXPECT_GE(rewrites, 10u);

  const Strings lines = queue.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "event-199");
  EXPECT_LE(engine::ReadFile(file).bytes.size(), 400u);
  EXPECT_GE(lines.size(), 30u) << "at least three quarters of the cap is kept";
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // If 35 lines are kept, lines[1] must be event-166 (200 - 35 + 1). A gap or a swap among the
    // kept events fails here.
    EXPECT_EQ(lines[i], fmt::format("event-{:03}", kEvents - lines.size() + i))
        << "newest, in order";
  }
  writes.Stop();
}

}  // namespace
}  // namespace game
