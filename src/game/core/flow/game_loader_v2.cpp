/*
 * Runs start-up as a chain of coroutines. OnCreate collects the services and hides the connection
 * pop-up; Start calls Launch, which awaits the stages in order: save database, network, backend,
 * privacy, analytics, the consent page, social features and the main scene. The awaited service
 * calls go through Bounded, so a slow or failing one is logged and start-up goes on.
 * TransitionToGame then makes the main scene active, starts the game loop and unloads the loader's
 * scene.
 */
#include "game/core/flow/game_loader_v2.h"

#include <stdexcept>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/config/resource_keys.h"
#include "game/core/data/i_game_database.h"
#include "game/core/data/settings_flusher.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/internet_reachability_verifier.h"
#include "game/core/services/messages/game_system_message_loading_update.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/leader_boards.h"
#include "game/services/analytics_init_data.h"
#include "game/services/i_backend_service.h"
#include "game/services/i_privacy_service.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/i_social_service.h"
#include "game/ui/screen_manager.h"

namespace game {

using engine::NextFrame;
using engine::Seconds;

namespace {

constexpr std::string_view kLaunching = "Launching";
constexpr double kAfterDatabaseSeconds = 0.25;
constexpr double kAfterLegalSeconds = 0.5;
constexpr double kLoadingStateSeconds = 1;
constexpr double kTransitionSeconds = 0.25;
constexpr double kPopupDelaySeconds = 1;
// Added once per frame, so the pop-up needs about ten frames to become opaque.
constexpr float kPopupFadeStep = 0.1f;
constexpr int kLeaderBoardTableSize = 30;
// TransitionToGame looks for the loaded scene under QLConfig::MainSceneFileName, so this index and
// that name must mean the same scene.
constexpr int kMainSceneBuildIndex = 1;

// A missing registration is logged and gives null, so that start-up can go on without the service;
// users of the result test it first.
template <typename T>
T* Resolve() {
  if (DependencyLocator::Has<T>()) return DependencyLocator::Get<T>();
  engine::log::Error("GameLoader: {} is not registered", DependencyLocator::TypeName(typeid(T)));
  return nullptr;
}

double Now() { return engine::Time::realTime(); }

}  // namespace

void GameLoaderV2::Describe(engine::Type<GameLoaderV2>& type) {
  type.Field("displayLegalStateAnalytics", &GameLoaderV2::displayLegalStateAnalytics,
             "the consent state, which deactivates itself when answered")
      .Field("displayLaunchOptionsState", &GameLoaderV2::displayLaunchOptionsState,
             "the developer launch options, which deactivate themselves when applied")
      .Field("loadingState", &GameLoaderV2::loadingState)
      .Field("networkConnectionPopup", &GameLoaderV2::networkConnectionPopup)
      .Field("stateMachine", &GameLoaderV2::stateMachine);
}
REGISTER_COMPONENT(GameLoaderV2, GameLoaderBaseClass);

// Resolves the services before Start runs, since Launch and its helpers rely on these pointers.
// Any of them may be null.
void GameLoaderV2::OnCreate() {
  GameLoaderBaseClass::OnCreate();
  SettingsFlusher::Install(engine::World::Get());
  _backendService = Resolve<IBackendService>();
  _privacyService = Resolve<IPrivacyService>();
  _messageService = Resolve<IMessageService>();
  _qlAnalytics = Resolve<IQLAnalytics>();
  // The pop-up starts transparent and inactive; WaitForNetwork shows it only when the connection
  // is slow to come.
  SetPopupAlpha(0);
  if (engine::SceneObject* popup = networkConnectionPopup.TryGet()) popup->SetActive(false);
  // A first start draws at the best level; the options can lower it.
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  if (!settings.HasKey(ResourceKeys::PlayerPrefs::QUALITY_LEVEL))
    settings.SetString(ResourceKeys::PlayerPrefs::QUALITY_LEVEL, ResourceKeys::QualityLevels::MAX);
}

void GameLoaderV2::Start() { Launch(); }

// Publishes a loading step under the fixed title, with progress from 0 to 1; does nothing without
// a message service.
void GameLoaderV2::Progress(std::string info, float progress) {
  if (_messageService)
    _messageService->Publish(Messages::GameSystemMessage_LoadingUpdate(std::string(kLaunching),
                                                                       std::move(info), progress));
}

void GameLoaderV2::ReportTime(const std::string& tracker, double seconds) {
  if (_qlAnalytics) _qlAnalytics->ReportTime(tracker, static_cast<float>(seconds));
}

void GameLoaderV2::SetPopupAlpha(float alpha) {
  // Recorded even when there is no pop-up, because the fade in WaitForNetwork takes its next step
  // from this value.
  popupAlpha_ = alpha;
  if (engine::SceneObject* popup = networkConnectionPopup.TryGet())
    popup->Send("SetAlpha", engine::Value(alpha));
}

// Awaits a service call for at most kServiceStageSeconds. Timeouts and standard exceptions end in
// the log, and nothing is returned, so the caller carries on the same way in each case.
engine::Task<> GameLoaderV2::Bounded(std::string what, engine::Task<bool> call) {
  try {
    const engine::Timed<bool> timed =
        co_await engine::WithTimeout(std::move(call), kServiceStageSeconds);
    // Tests only whether the call ended in time; the bool it produced is not read.
    if (!timed)
      engine::log::Error("GameLoader: {} took more than {} s; going on", what,
                         kServiceStageSeconds);
  } catch (const std::exception& error) {
    engine::log::Error("GameLoader: {} failed: {}; going on", what, error.what());
  }
}

engine::Task<> GameLoaderV2::Launch() {
  // The flag is set before the first await, so a second call fails even while the first is still
  // suspended.
  if (_launching) throw std::logic_error("Already Launching");
  _launching = true;
  engine::log::Info("Launch Starting...");
  // Takes both a development build and a request; the options come first so that they are applied
  // before any service starts.
  if (QLConfig::DevelopmentBuild && launchOptionsRequested)
    co_await DisplayLaunchOptionsStateAsync();
  Progress(" Starting...", 0);
  if (IGameDatabase* database = Resolve<IGameDatabase>())
    co_await Bounded("the save database", database->Init());
  co_await Seconds(kAfterDatabaseSeconds);

  Progress("Wait for internet connection...", 0);
  co_await WaitForNetwork();

  Progress("Wait for backend....", 0);
  engine::log::Info("Wait for backend....");
  co_await WaitForBackend();

  engine::log::Info("Wait for privacy services...");
  // Privacy comes before analytics because analytics is initialised with the consent read from it.
  if (_privacyService) co_await Bounded("the privacy service", _privacyService->Init({}));
  // Without a privacy service the consent counts as not given.
  const bool consent = _privacyService && _privacyService->AnalyticsConsent();
  if (_qlAnalytics) co_await Bounded("analytics", _qlAnalytics->Init(AnalyticsInitData(consent)));

  // The key is written once the page has closed, so later launches skip it. If the page could not
  // be shown the key stays unset, and the next launch tries again.
  if (!engine::StoredSettings::Instance().HasKey(ResourceKeys::PlayerPrefs::DISPLAYED_LEGAL)) {
    co_await DisplayLegalState_Analytics();
    co_await Seconds(kAfterLegalSeconds);
  }

  Progress("Wait for platform features...", 0.5f);
  engine::log::Info("Wait for social features...");
  co_await EnableSocialFeatures();

  engine::log::Info("Wait for main menu...");
  const double mainMenuStart = Now();
  Progress("Wait for main menu...", 0.75f);
  co_await LoadMainMenu();
  const double duration = Now() - mainMenuStart;
  ReportTime("startup_main_menu", duration);
  engine::log::Info("Launch Completed Duration {}", duration);
  // Not awaited: Launch ends here while the transition runs on by itself.
  TransitionToGame();
}

// Waits until the connection is verified, the verifier is gone or the time limit is reached.
// Without a pop-up or a verifier it logs an error and returns at once.
engine::Task<> GameLoaderV2::WaitForNetwork() {
  if (!networkConnectionPopup) {
    engine::log::Error("networkConnectionPopup is null");
    co_return;
  }
  if (!InternetReachabilityVerifier::Instance) {
    engine::log::Error("InternetReachabilityVerifier Instance is null");
    co_return;
  }
  engine::log::Info("Wait For Network...");
  const double start = Now();
  for (;;) {
    // Looked up again each frame, since the object can be destroyed between frames; its absence
    // ends the wait like a success.
    InternetReachabilityVerifier* verifier = InternetReachabilityVerifier::Instance.TryGet();
    if (!verifier || verifier->verified()) {
      SetPopupAlpha(0);
      if (engine::SceneObject* popup = networkConnectionPopup.TryGet()) popup->SetActive(false);
      co_return;
    }
    if (Now() - start > kServiceStageSeconds) {
      engine::log::Error("GameLoader: no verified internet connection after {} s; going on",
                         kServiceStageSeconds);
      // Start-up goes on offline: the pop-up that asks for a connection goes with the wait.
      SetPopupAlpha(0);
      if (engine::SceneObject* popup = networkConnectionPopup.TryGet()) popup->SetActive(false);
      co_return;
    }
    // A connection verified within the first second never brings up the pop-up. After that each
    // frame adds one step of opacity, up to 1.
    if (Now() - start > kPopupDelaySeconds && popupAlpha_ < 1) {
      if (engine::SceneObject* popup = networkConnectionPopup.TryGet())
        if (!popup->activeSelf()) popup->SetActive(true);
      SetPopupAlpha(std::min(1.0f, popupAlpha_ + kPopupFadeStep));
    }
    co_await NextFrame();
  }
}

// Sign-in is tried even when initialising failed or timed out. Each call has its own limit, so the
// stage can last up to twice kServiceStageSeconds.
engine::Task<> GameLoaderV2::WaitForBackend() {
  const double start = Now();
  if (_backendService) {
    co_await Bounded("the backend", _backendService->Init({}));
    co_await Bounded("the backend sign-in", _backendService->Authenticate(true, {}));
  }
  ReportTime("startup_backend", Now() - start);
}

engine::Task<> GameLoaderV2::DisplayLegalState_Analytics() {
  engine::log::Info("Display Legal State Analytics...");
  engine::SceneObject* legal = displayLegalStateAnalytics.TryGet();
  GameObjectStateMachine* machine = stateMachine.TryGet();
  if (!legal || !machine) {
    engine::log::Error("GameLoader: the legal state or the loader's state machine is missing");
    co_return;
  }
  if (machine->currentState.TryGet() == legal) machine->Reset();
  // The legal object may carry a state machine for its own pages. That one is reset before the
  // outer change and moved to its first page only after it.
  GameObjectStateMachine* pages = legal->GetComponent<GameObjectStateMachine>();
  if (pages) pages->Reset();
  machine->ChangeState(displayLegalStateAnalytics);
  if (pages) pages->ChangeState();
  // The lambda holds its own copy of the reference, so a destroyed object ends the wait just as a
  // deactivated one does. There is no time limit, because the player has to answer.
  engine::Ref<engine::SceneObject> watched = displayLegalStateAnalytics;
  co_await engine::Until([watched] { return !watched || !watched->activeSelf(); });
  engine::StoredSettings::Instance().SetInt(ResourceKeys::PlayerPrefs::DISPLAYED_LEGAL, 1);
}

engine::Task<> GameLoaderV2::DisplayLaunchOptionsStateAsync() {
  engine::log::Info("DisplayLaunchOptionsStateAsync");
  engine::SceneObject* options = displayLaunchOptionsState.TryGet();
  GameObjectStateMachine* machine = stateMachine.TryGet();
  if (!options || !machine) {
    engine::log::Error(
        "GameLoader: the launch-options state or the loader's state machine is missing");
    co_return;
  }
  // Ends like the legal page: when the object deactivates itself or is destroyed, with no time
  // limit.
  machine->ChangeState(displayLaunchOptionsState);
  engine::Ref<engine::SceneObject> watched = displayLaunchOptionsState;
  while (watched && watched->activeSelf()) co_await NextFrame();
}

engine::Task<> GameLoaderV2::EnableSocialFeatures() {
  const double start = Now();
  if (ISocialService* social = Resolve<ISocialService>()) {
    co_await Bounded("the game services", social->Init({}));
    co_await Bounded("the game services sign-in", social->Login());
  }
  // Created whether or not the sign-in succeeded or a social service exists, so ILeaderBoards is
  // registered before the main scene loads.
  auto leaderBoards = std::make_shared<LeaderBoards>(kLeaderBoardTableSize);
  DependencyLocator::Register<ILeaderBoards>(leaderBoards);
  leaderBoards->Init({});
  ReportTime("startup_social", Now() - start);
}

engine::Task<> GameLoaderV2::LoadMainMenu() {
  engine::log::Info("Load Main Menu...");
  if (GameObjectStateMachine* machine = stateMachine.TryGet()) machine->ChangeState(loadingState);
  // Gives the loading state a second on screen before the load begins.
  co_await Seconds(kLoadingStateSeconds);
  // Additive keeps the loader's scene, and this component with it, in place beside the main scene;
  // TransitionToGame unloads it later.
  std::shared_ptr<engine::SceneOperation> load =
      engine::World::Get().LoadScene(kMainSceneBuildIndex, engine::LoadMode::Additive);
  // Captured by value, so the shared operation stays alive while it is polled.
  co_await engine::Until([load] { return load->done(); });
}

engine::Task<> GameLoaderV2::TransitionToGame() {
  engine::log::Info("Transition To Game...");
  co_await Seconds(kTransitionSeconds);
  engine::World& world = engine::World::Get();
  // Taken before the main scene becomes active, because afterwards the active scene's name would
  // no longer be the loader's. It stays empty without an active scene, and the unload below is
  // then skipped.
  const std::string loader = world.activeScene() ? world.activeScene()->name() : std::string();
  const std::string main(QLConfig::MainSceneFileName);
  if (engine::Scene* scene = world.FindScene(main)) world.SetActiveScene(*scene);
  co_await engine::Until(
      [&world, main] { return world.activeScene() && world.activeScene()->name() == main; });
  // The game manager is fetched only once the systems report ready.
  co_await engine::Until([] { return GameSystems::isReady; });
  if (GameManager* manager = GameSystems::GameManager()) manager->StartGameLoop();
  // The loader's scene stays until the title or loading screen is current. The screen manager is
  // looked up at each poll, and null just means waiting on.
  co_await engine::Until([] {
    ScreenManager* screens = GameSystems::ScreenManager();
    return screens && (screens->currentScreenType == ScreenManager::ScreenTypes::Title ||
                       screens->currentScreenType == ScreenManager::ScreenTypes::Loading);
  });
  co_await Seconds(kTransitionSeconds);
  InternetReachabilityVerifier* verifier = InternetReachabilityVerifier::Instance.TryGet();
  GameSystems* systems = GameSystems::instance.TryGet();
  // Has to happen before the unload: an object still in the loader's scene would go with it.
  if (verifier && systems) verifier->object().SetParent(&systems->object().root());
  QLConfig::SetLastLaunchedVersion(QLConfig::Version);
  if (!loader.empty()) {
    std::shared_ptr<engine::SceneOperation> unload = world.UnloadScene(loader);
    co_await engine::Until([unload] { return unload->done(); });
  }
  ReportTime("startup_game_loaded", Now());
}

}  // namespace game
