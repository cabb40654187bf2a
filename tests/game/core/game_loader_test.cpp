#include "game/core/flow/game_loader_v2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "fresh_game_data.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/internet_reachability_verifier.h"
#include "game/core/services/messages/game_system_message_loading_update.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/services/i_backend_service.h"
#include "game/services/i_privacy_service.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/i_social_service.h"

namespace game {
namespace {

// Services as the start-up sequence sees them: one whose start-up throws, one that never
// answers its sign-in, and two that simply work.
class BrokenBackend : public IBackendService {
 public:
  engine::Task<bool> Init(std::any) override {
    throw std::runtime_error("legalConsents is unreadable");
    // Never reached, but the co_return makes this function a coroutine, so the exception is raised
    // inside the task and not straight out of the call to Init.
    co_return false;
  }
  DependencyState State() const override { return DependencyState::None; }
  engine::Task<bool> Authenticate(bool, std::string) override { co_return true; }
};
class SilentSocial : public ISocialService {
 public:
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  engine::Task<bool> Login() override {
    // The condition never becomes true, so the sign-in never completes and only the caller's own
    // time limit can end the wait.
    co_await engine::Until([] { return false; });
    co_return true;
  }
};
class Privacy : public IPrivacyService {
 public:
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  bool AnalyticsConsent() const override { return true; }
};
class Analytics : public IQLAnalytics {
 public:
  std::vector<std::string> times;
  engine::Task<bool> Init(std::any) override { co_return true; }
  DependencyState State() const override { return DependencyState::Initialized; }
  // Keeps the tracker names in call order and drops the measured time, which a test could not
  // compare exactly.
  void ReportTime(const std::string& tracker, float) override { times.push_back(tracker); }
  void ReportPlayThroughStarted() override {}
  void ReportPlayerSettingsUsed() override {}
  void ReportLevelCompleted(const std::string&, const std::string&, float) override {}
  void ReportGameCompleted() override {}
};

struct Progress {
  std::vector<std::string> lines;
  void On(const Messages::GameSystemMessage_LoadingUpdate& m) {
    lines.push_back(m.Info + "@" + fmt::format("{}", m.Progress));
  }
};

// Each start on a fresh device, its services put back afterwards.
using GameLoaderStart = FreshGameData;

TEST_F(GameLoaderStart, PassesAFailingAndAHangingServiceAndReportsEveryStage) {
  engine::World world;
  world.CreateScene("GameLoader");
  auto analytics = std::make_shared<Analytics>();
  DependencyLocator::Register<IBackendService>(std::make_shared<BrokenBackend>());
  DependencyLocator::Register<ISocialService>(std::make_shared<SilentSocial>());
  DependencyLocator::Register<IPrivacyService>(std::make_shared<Privacy>());
  DependencyLocator::Register<IQLAnalytics>(analytics);
  // Marks the legal step as already done, since this scene has no legal state to show.
  engine::StoredSettings::Instance().SetInt("DISPLAYED_LEGAL", 1);
  Progress progress;
  DependencyLocator::Get<IMessageService>()->Subscribe(&progress, &Progress::On);
  std::vector<std::string> errors;
  const auto sink = engine::log::AddSink([&](engine::log::Level level, std::string_view m) {
    if (level == engine::log::Level::Error) errors.emplace_back(m);
  });

  engine::ExpectErrorLog("GameLoader: the backend failed: legalConsents is unreadable; going on");
  engine::ExpectErrorLog("GameLoader: the game services sign-in took more than 15 s; going on");
  engine::ExpectErrorLog("no scene has build index 1");  // this test has no main scene
  world.CreateObject("Reachability").AddComponent<InternetReachabilityVerifier>();
  engine::SceneObject& screens = world.CreateObject("States");
  // The parent stays inactive until its child and the machine exist, so the machine finds Loading
  // among its children when its creation handler runs.
  screens.SetActive(false);
  engine::SceneObject& loading = world.CreateObject("Loading", &screens);
  auto& machine = screens.AddComponent<GameObjectStateMachine>();
  screens.SetActive(true);
  engine::SceneObject& popup = world.CreateObject("NetworkPopup");
  engine::SceneObject& object = world.CreateObject("Loader");
  // Activation starts the loader, so it is held back until the three references below are set.
  object.SetActive(false);
  auto& loader = object.AddComponent<GameLoaderV2>();
  loader.loadingState = loading;
  loader.networkConnectionPopup = popup;
  loader.stateMachine = machine;
  object.SetActive(true);
  // 1200 ticks are 20 s at 60 ticks a second, enough for the 15 s sign-in limit to run out and the
  // last stage to follow.
  for (int i = 0; i < 60 * 20; ++i) world.Tick();
  engine::log::RemoveSink(sink);

  // Comparing the whole list also checks order and count. The stages at 0.5 and 0.75 show that
  // neither the thrown error nor the silent sign-in ended the sequence.
  EXPECT_EQ(progress.lines,
            (std::vector<std::string>{" Starting...@0", "Wait for internet connection...@0",
                                      "Wait for backend....@0", "Wait for platform features...@0.5",
                                      "Wait for main menu...@0.75"}));
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_TRUE(loading.activeSelf());
  // The backend and social times are reported although the one failed and the other timed out.
  EXPECT_EQ(analytics->times,
            (std::vector<std::string>{"startup_backend", "startup_social", "startup_main_menu"}));
  // Stops here if fewer than two errors came, as the next lines index the vector. More are
  // allowed, because the missing main scene logs one as well.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0], "GameLoader: the backend failed: legalConsents is unreadable; going on");
  EXPECT_EQ(errors[1], "GameLoader: the game services sign-in took more than 15 s; going on");
  EXPECT_EQ(engine::StoredSettings::Instance().GetString("QUALITY_LEVEL"), "max");
  // Written in the tick of the change, not only at exit.
  const std::string onDisk = engine::ReadFile(engine::StoredSettings::Instance().file()).bytes;
  EXPECT_NE(onDisk.find("QUALITY_LEVEL"), std::string::npos);
  DependencyLocator::Get<IMessageService>()->Unsubscribe(&progress, &Progress::On);
}

TEST_F(GameLoaderStart, TakesThePopUpDownWhenTheNetworkWaitRunsOut) {
  engine::World world;
  world.CreateScene("GameLoader");
  // With no backend and no social service to wait for, the network wait is the one this test
  // measures.
  DependencyLocator::Register<IBackendService>(nullptr);
  DependencyLocator::Register<ISocialService>(nullptr);
  DependencyLocator::Register<IPrivacyService>(std::make_shared<Privacy>());
  DependencyLocator::Register<IQLAnalytics>(std::make_shared<Analytics>());
  engine::StoredSettings::Instance().SetInt("DISPLAYED_LEGAL", 1);
  engine::ExpectErrorLog("GameLoader: no verified internet connection after 15 s; going on");
  engine::ExpectErrorLog("Leaderboards: no game service to fetch the tables from");
  engine::ExpectErrorLog("no scene has build index 1");
  engine::SceneObject& reachability = world.CreateObject("Reachability");
  reachability.SetActive(false);
  // The .invalid domain is reserved and never resolves, so the probe cannot succeed. The address
  // is set while the object is inactive, before the verifier starts.
  reachability.AddComponent<InternetReachabilityVerifier>().probeAddress = "probe.invalid";
  reachability.SetActive(true);
  engine::SceneObject& screens = world.CreateObject("States");
  screens.SetActive(false);
  engine::SceneObject& loading = world.CreateObject("Loading", &screens);
  auto& machine = screens.AddComponent<GameObjectStateMachine>();
  screens.SetActive(true);
  engine::SceneObject& popup = world.CreateObject("NetworkPopup");
  engine::SceneObject& object = world.CreateObject("Loader");
  object.SetActive(false);
  auto& loader = object.AddComponent<GameLoaderV2>();
  loader.loadingState = loading;
  loader.networkConnectionPopup = popup;
  loader.stateMachine = machine;
  object.SetActive(true);
  // 600 ticks are 10 s, still inside the 15 s limit, so the pop-up must be up. The second 600
  // bring the total to 20 s, past the limit.
  for (int i = 0; i < 60 * 10; ++i) world.Tick();
  EXPECT_TRUE(popup.activeSelf()) << "shown while the game waits";
  for (int i = 0; i < 60 * 10; ++i) world.Tick();
  EXPECT_FALSE(popup.activeSelf());
  // Checks the fade as well as the active flag, so a pop-up switched off halfway through its fade
  // would fail.
  EXPECT_FLOAT_EQ(loader.networkPopupAlpha(), 0);
}

TEST_F(GameLoaderStart, ShowsTheLaunchOptionsFirstWhenAskedAndGoesOnOnceTheyAreApplied) {
  engine::World world;
  world.CreateScene("GameLoader");
  DependencyLocator::Register<IBackendService>(nullptr);
  DependencyLocator::Register<ISocialService>(nullptr);
  DependencyLocator::Register<IPrivacyService>(std::make_shared<Privacy>());
  DependencyLocator::Register<IQLAnalytics>(std::make_shared<Analytics>());
  Progress progress;
  DependencyLocator::Get<IMessageService>()->Subscribe(&progress, &Progress::On);
  std::vector<std::string> infos;
  const auto sink = engine::log::AddSink([&](engine::log::Level level, std::string_view m) {
    if (level == engine::log::Level::Info) infos.emplace_back(m);
  });
  engine::SceneObject& screens = world.CreateObject("States");
  screens.SetActive(false);
  engine::SceneObject& options = world.CreateObject("LaunchOptions", &screens);
  auto& machine = screens.AddComponent<GameObjectStateMachine>();
  screens.SetActive(true);
  engine::SceneObject& object = world.CreateObject("Loader");
  object.SetActive(false);
  auto& loader = object.AddComponent<GameLoaderV2>();
  // Only the options state and the machine are set. Going past the options step therefore runs
  // into missing references, which the expected errors below account for.
  loader.displayLaunchOptionsState = options;
  loader.stateMachine = machine;
  // This flag is static and outlives the loader, so it is set before activation and cleared again
  // after the ticks. Left on, it would hold up the start in later tests.
  GameLoaderV2::launchOptionsRequested = true;
  if (!QLConfig::DevelopmentBuild) {
    // Without the step the loader goes straight on, into the parts this scene leaves out.
    engine::ExpectErrorLog("networkConnectionPopup is null");
    engine::ExpectErrorLog("the legal state or the loader's state machine is missing");
    engine::ExpectErrorLog("Leaderboards: no game service");
  }
  object.SetActive(true);
  for (int i = 0; i < 60; ++i) world.Tick();
  GameLoaderV2::launchOptionsRequested = false;

  const bool developer = QLConfig::DevelopmentBuild;
  EXPECT_EQ(options.activeSelf(), developer) << "only a developer build has the step";
  EXPECT_EQ(progress.lines.empty(), developer) << "nothing else starts while the options show";
  // Exactly one entry in a developer build: the step must not be started again on each tick while
  // the options show.
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "DisplayLaunchOptionsStateAsync"),
            developer ? 1 : 0);
  // Switching the options object off is what lets the loader go on, and its first message must
  // arrive within two ticks. In other builds the messages are there already.
  options.SetActive(false);
  world.Tick();
  world.Tick();
  EXPECT_FALSE(progress.lines.empty());
  // EXPECT_FALSE does not end the test, and front() on an empty vector is undefined, hence the
  // second check.
  if (!progress.lines.empty()) EXPECT_EQ(progress.lines.front(), " Starting...@0");
  engine::log::RemoveSink(sink);
  // The subscription was made with the address of a local object, so it has to end before that
  // object goes out of scope.
  DependencyLocator::Get<IMessageService>()->Unsubscribe(&progress, &Progress::On);
}

}  // namespace
}  // namespace game
