/*
 * Brings the main scene's subsystems up stage by stage, then serves as the lookup through which
 * other code reaches them. Start runs Startup as a routine that awaits each stage, so the work is
 * spread over frames; a stage that cannot go on sets startupFailed and requests a quit, and
 * Startup stops there. BindSubSystems fills a process-wide registry that the static getters read,
 * so they give null until that stage has first run. WaitForSubSystemsToGetReady then polls the key
 * entries and announces readiness. Focus, language changes and quitting run beside this chain and
 * share its static state.
 */
#include "game/core/systems/game_systems.h"

#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/config/resource_keys.h"
#include "game/core/data/settings_flusher.h"
#include "game/core/flow/game_manager.h"
#include "game/core/platform/asset_bundle_manager.h"
#include "game/core/services/internet_reachability_verifier.h"
#include "game/core/systems/game_loader_base_class.h"
#include "game/core/systems/resource_manager.h"
#include "game/core/systems/time_manager.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/level/loading/level_loader.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/input_device_manager.h"
#include "game/progress/achievements.h"
#include "game/progress/game_stats_manager.h"
#include "game/progress/player_manager.h"
#include "game/progress/scoring_system.h"
#include "game/services/ql_ad_manager.h"
#include "game/ui/gui_system.h"
#include "game/ui/screen_manager.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {

// Counted in real seconds, so the wait also ends while the time scale is 0.
constexpr float kQuitDelaySeconds = 2.5f;
constexpr float kFocusFadeInSeconds = 1;

// The registry. Entries are filled by BindSubSystems and keep the last main scene's subsystems.
struct Registry {
  Ref<SubsystemBehaviour> screenManager;
  Ref<SubsystemBehaviour> gameManager;
  Ref<SubsystemBehaviour> controlManager;
  Ref<SubsystemBehaviour> inputDeviceManager;
  Ref<SubsystemBehaviour> playerManager;
  Ref<SubsystemBehaviour> levelLoader;
  Ref<SubsystemBehaviour> scoringSystem;
  Ref<SubsystemBehaviour> gameStatsManager;
  Ref<SubsystemBehaviour> achievements;
  Ref<SubsystemBehaviour> timeManager;
  Ref<SubsystemBehaviour> qlAdManager;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// files are set up, and it outlives any single GameSystems object.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The cast is unchecked: T must be the type that BindSubSystems put into that entry. An entry with
// nothing behind it comes out as null.
template <typename T>
T* Entry(const Ref<SubsystemBehaviour>& entry) {
  return static_cast<T*>(entry.TryGet());
}

// A component of the named registered type (or one derived from it) on `object`; the type is
// found by name, so that a subsystem missing from the build is reported, not a link error.
SubsystemBehaviour* SubsystemOfType(const SceneObject& object, std::string_view typeName) {
  const engine::TypeInfo* type = engine::TypeInfo::Find(typeName);
  if (!type) return nullptr;
  // The first component that matches decides. If it is not a SubsystemBehaviour the cast gives
  // null, and later components are not tried.
  for (engine::Component* component : object.components())
    if (component->type().IsA(*type)) return dynamic_cast<SubsystemBehaviour*>(component);
  return nullptr;
}

// One name serves twice: the object called "LevelLoader" must itself carry a component of the type
// "LevelLoader". Its children are not searched, and failing either test gives null.
SubsystemBehaviour* FindNamed(std::string_view name) {
  SceneObject* object = engine::World::Get().Find(name);
  return object ? SubsystemOfType(*object, name) : nullptr;
}

// Depth first: the root's own components come before its children, and the first child whose
// subtree holds a match ends the search.
SubsystemBehaviour* FindBelow(const SceneObject& root, std::string_view typeName) {
  if (SubsystemBehaviour* own = SubsystemOfType(root, typeName)) return own;
  for (SceneObject* child : root.children())
    if (SubsystemBehaviour* found = FindBelow(*child, typeName)) return found;
  return nullptr;
}

// An entry without a subsystem counts as not ready, just like one that is still starting.
bool Ready(const Ref<SubsystemBehaviour>& entry) {
  SubsystemBehaviour* subsystem = entry.TryGet();
  return subsystem && subsystem->isReady();
}

}  // namespace

void GameSystems::Describe(engine::Type<GameSystems>& type) {
  type.Field("overrideGUISceneFile", &GameSystems::overrideGUISceneFile,
             "GUI template path; empty: Prefabs/Systems/GUISystem")
      .Field("independentSubSystems", &GameSystems::independentSubSystems,
             "its children are the independent subsystems")
      .Field("dependentSubSystemStartupOrder", &GameSystems::dependentSubSystemStartupOrder,
             "activated one a frame, in order")
      .Operation("QuitApplication", &GameSystems::QuitApplication);
}
REGISTER_COMPONENT(GameSystems, engine::Component);

// The template argument in these getters needs its `game::`, because inside this class the plain
// name means the getter itself.
game::GameManager* GameSystems::GameManager() {
  return Entry<game::GameManager>(TheRegistry().gameManager);
}
game::ControlManager* GameSystems::ControlManager() {
  return Entry<game::ControlManager>(TheRegistry().controlManager);
}
game::InputDeviceManager* GameSystems::InputDeviceManager() {
  return Entry<game::InputDeviceManager>(TheRegistry().inputDeviceManager);
}
game::PlayerManager* GameSystems::PlayerManager() {
  return Entry<game::PlayerManager>(TheRegistry().playerManager);
}
game::ScreenManager* GameSystems::ScreenManager() {
  return Entry<game::ScreenManager>(TheRegistry().screenManager);
}
game::LevelLoader* GameSystems::LevelLoader() {
  return Entry<game::LevelLoader>(TheRegistry().levelLoader);
}
game::ScoringSystem* GameSystems::ScoringSystem() {
  return Entry<game::ScoringSystem>(TheRegistry().scoringSystem);
}
game::TimeManager* GameSystems::TimeManager() {
  return Entry<game::TimeManager>(TheRegistry().timeManager);
}
game::GameStatsManager* GameSystems::GameStatsManager() {
  return Entry<game::GameStatsManager>(TheRegistry().gameStatsManager);
}
game::Achievements* GameSystems::Achievements() {
  return Entry<game::Achievements>(TheRegistry().achievements);
}
// Null on platforms without ads, where BindSubSystems leaves the entry alone.
game::QLAdManager* GameSystems::QLAdManager() {
  return Entry<game::QLAdManager>(TheRegistry().qlAdManager);
}

// `isReady` is never cleared here, so the test of `instance` is what refuses input once the main
// scene's object is gone.
bool GameSystems::AcceptsInput() { return !m_applicationIsAboutToTerminate && instance && isReady; }

std::string GameSystems::BuildNumber() {
  return engine::Resources::LoadText("buildinfo").value_or("0000 0000");
}

// The stored switch is read on each call and wins over the verifier. Only the value 1 turns it on;
// an absent key reads as 0. Without a verifier the answer is false.
bool GameSystems::HasInternet() {
  if (engine::StoredSettings::Instance().GetInt(ResourceKeys::PlayerPrefs::SIMULATE_NO_INTERNET,
                                                0) == 1) {
    engine::log::Info("SIMULATE_NO_INTERNET is On");
    return false;
  }
  InternetReachabilityVerifier* verifier = InternetReachabilityVerifier::Instance.TryGet();
  return verifier && verifier->verified();
}

void GameSystems::OnCreate() {
  SettingsFlusher::Install(engine::World::Get());
  // The GameSystems created last takes over the static reference.
  instance = Ref<GameSystems>(this);
  currentPlatform = QLConfig::Platform;
  currentLanguage = LocalisationHelper::PreferredLanguage();
}

void GameSystems::Start() { StartRoutine(Startup()); }

void GameSystems::OnFocusChanged(bool hasFocus) {
  HasFocus = hasFocus;
  // Without an audio system only the time scale is handled.
  engine::Audio* audio = engine::Audio::Exists() ? &engine::Audio::Get() : nullptr;
  if (hasFocus) {
    // A scale of 0.5 saved at the loss of focus comes back as 0.5 here. If no loss came before,
    // the field's initial 1 is applied.
    engine::Time::SetTimeScale(timeScalePreFocusLost);
    // Only what the loss of focus paused: a pause screen's own pause stays.
    if (audio && pausedAudioForFocus_) audio->ResumeAll(kFocusFadeInSeconds);
    pausedAudioForFocus_ = false;
  } else {
    // When everything is already paused the flag stays false, and the return of focus then leaves
    // the sound paused.
    if (audio && !audio->allPaused()) {
      audio->PauseAll();
      pausedAudioForFocus_ = true;
    }
    // Must be read before the scale is set to 0; the other way round 0 would be saved and time
    // would stay stopped after focus returns.
    timeScalePreFocusLost = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
  }
}

void GameSystems::OnQuit() { m_quitting = true; }

// The preference is stored in any case. While the GUI is not ready no switch is started, so
// `currentLanguage` keeps its value and OnLanguageChanged is not raised.
void GameSystems::SetLanguage(Language newLanguage) {
  LocalisationHelper::SaveToPlayerPrefs(newLanguage);
  GUISystem* gui = GUISystem::instance.TryGet();
  if (gui && gui->isReady) StartRoutine(ChangeLanguage(newLanguage));
}

void GameSystems::QuitApplication() {
  // Set before the routine starts, so AcceptsInput refuses input during the whole quitting delay.
  m_applicationIsAboutToTerminate = true;
  StartRoutine(CR_Quitting());
}

engine::Routine GameSystems::Startup() {
  QLConfig::SetQualityLevel(QLConfig::QualityLevel().name);
  // Texts are loaded before any subsystem is activated or the GUI is made.
  TextDatabase::LoadDatabase();
  engine::log::Info("GameSystems StartIndependentSubSystems");
  co_await StartIndependentSubSystems();
  engine::log::Info("GameSystems LoadGUISystem");
  co_await LoadGUISystem();
  // Without its GUI the game cannot be played; the error above says why it ends.
  if (engine::World::Get().quitRequested()) co_return;
  // The frame after each activation gives that object time to start before the next one is
  // switched on. References with no object behind them are skipped and cost no frame.
  for (const Ref<SceneObject>& dependent : dependentSubSystemStartupOrder) {
    SceneObject* object = dependent.TryGet();
    if (!object) continue;
    engine::log::Info("GameSystems dependentSubSystemStartup: {}", object->name());
    object->SetActive(true);
    co_await engine::NextFrame();
  }
  engine::log::Info("GameSystems BindSubSystems");
  // Binding has to follow the stages above, since it looks up objects and static instances that
  // those stages create or activate.
  BindSubSystems();
  engine::log::Info("GameySystem WaitForSubSystemsToGetReady");
  co_await WaitForSubSystemsToGetReady();
  // `isReady` may stand from a main scene that got ready before this one.
  if (!isReady || startupFailed) co_return;
  // The test is `empty()` and not a null test: a loader whose scene has gone leaves a dead
  // reference, and the game loop is then the loader's to start, not this chain's.
  if (GameLoaderBaseClass::Instance.empty()) StartGameSystems();
}

namespace {

// Builds that load levels from bundles need the bundle manager and the resource manager
// among the independent subsystems; the scene need not author them.
void AddAssetBundleSubsystems(SceneObject& independent) {
  engine::World& world = engine::World::Get();
  if (!independent.GetComponentInChildren<AssetBundleManager>(true))
    world.CreateObject("AssetBundleManager", &independent).AddComponent<AssetBundleManager>();
  // Looked up through the static instance, not below `independent`: a resource manager survives
  // scene changes, so one left from an earlier main scene is used again.
  if (!ResourceManager::instance) {
    SceneObject& object = world.CreateObject("ResourceManager", &independent);
    object.AddComponent<ResourceManager>().streamingAssetsSubFolder = "AssetBundles";
  }
}

}  // namespace

engine::Routine GameSystems::StartIndependentSubSystems() {
  SceneObject* independent = independentSubSystems.TryGet();
  // With no object set the whole stage is skipped, the bundle subsystems included.
  if (!independent) co_return;
  for (SceneObject* child : independent->children()) {
    // `front()` below must not be called on an empty list.
    if (child->components().empty()) continue;
    // The first component's enabled flag works as the child's switch: with it off, the child is
    // not activated here.
    if (child->components().front()->enabled()) child->SetActive(true);
  }
  if (QLConfig::UseAssetBundles) AddAssetBundleSubsystems(*independent);
  const std::vector<SubsystemBehaviour*> subsystems =
      independent->GetComponentsInChildren<SubsystemBehaviour>();
  // Held as Refs because frames pass inside the loop and a subsystem may be destroyed meanwhile;
  // that is why each one is tested again after the wait. If two of five are not ready when their
  // turn comes, the loop takes two frames.
  std::vector<Ref<SubsystemBehaviour>> collected(subsystems.begin(), subsystems.end());
  for (const Ref<SubsystemBehaviour>& subsystem : collected) {
    // One frame for one not yet ready; the chain does not wait for it beyond that.
    if (subsystem && !subsystem->isReady()) co_await engine::NextFrame();
    if (subsystem)
      engine::log::Info("Waiting, subsystems is not ready: {}", subsystem->object().name());
  }
  engine::log::Info("StartIndependentSubSystems - All Ready");
}

engine::Routine GameSystems::LoadGUISystem() {
  const std::string path =
      overrideGUISceneFile.empty() ? std::string(kDefaultGUITemplate) : overrideGUISceneFile;
  // A ScreenManager object in the scene means that the template is not loaded. This is logged as
  // an error, yet the start goes on if a GUISystem exists too.
  if (engine::World::Get().Find("ScreenManager")) {
    engine::log::Error("GameSystems LoadGUISystem Failed: ScreenManager found in scene");
    // The scene's own GUI is used. Without a GUI system beside it nothing would ever report the
    // GUI ready, and the start would hang for ever: the program ends as without a template.
    if (!GUISystem::instance && !engine::World::Get().FindObjectOfType<GUISystem>(true)) {
      engine::log::Error("GameSystems LoadGUISystem Failed: no GUISystem in scene");
      startupFailed = true;
      engine::World::Get().RequestQuit();
      co_return;
    }
  } else {
    SceneObject* gui = engine::Resources::LoadTemplate(path);
    if (!gui) {
      engine::log::Error("GameSystems LoadGUISystem Failed: No GUI prefab found at {}", path);
      startupFailed = true;
      engine::World::Get().RequestQuit();
      co_return;
    }
    // Under this object, so that it stays when the loader scene that is active now goes.
    engine::World::Get().Instantiate(*gui, &object());
    while (!game::ScreenManager::instance) co_await engine::NextFrame();
    // At least one frame passes before readiness is asked. The instance is tested again each time,
    // as it may go away between frames.
    do {
      co_await engine::NextFrame();
    } while (!game::ScreenManager::instance || !game::ScreenManager::instance->isReady());
  }
  while (!GUISystem::instance || !GUISystem::instance->isReady) co_await engine::NextFrame();
}

// Each lookup overwrites its entry even with null, so nothing from an earlier main scene stays
// behind under a failed search. A miss is only logged here; WaitForSubSystemsToGetReady decides
// whether it is fatal. A missing LevelLoader leaves the start running, a missing GameManager ends
// it.
void GameSystems::BindSubSystems() {
  Registry& registry = TheRegistry();
  auto bind = [](Ref<SubsystemBehaviour>& entry, SubsystemBehaviour* found, const char* name) {
    entry = Ref<SubsystemBehaviour>(found);
    if (!found) engine::log::Error("GameSystems Cant Find: {}", name);
  };
  // The screen and player managers are taken from their own static instances, so the names of
  // their objects do not matter.
  bind(registry.screenManager, game::ScreenManager::instance.TryGet(), "ScreenManager");
  bind(registry.gameManager, FindNamed("GameManager"), "GameManager");
  bind(registry.controlManager, FindNamed("ControlManager"), "ControlManager");
  bind(registry.inputDeviceManager, FindNamed("InputDeviceManager"), "InputDeviceManager");
  bind(registry.playerManager, game::PlayerManager::instance.TryGet(), "PlayerManager");
  bind(registry.levelLoader, FindNamed("LevelLoader"), "LevelLoader");
  bind(registry.scoringSystem, FindNamed("ScoringSystem"), "ScoringSystem");
  bind(registry.gameStatsManager, FindNamed("GameStatsManager"), "GameStatsManager");
  // Searched by type below this object, so it may sit on an object of any name.
  bind(registry.achievements, FindBelow(object(), "Achievements"), "Achievements");
  bind(registry.timeManager, FindNamed("TimeManager"), "TimeManager");
  // No error is logged here; a missing ad manager is reported with the other keys while waiting.
  if (QLConfig::PlatformSupportsAds)
    registry.qlAdManager = Ref<SubsystemBehaviour>(game::QLAdManager::instance.TryGet());
}

engine::Routine GameSystems::WaitForSubSystemsToGetReady() {
  // Start-up has spanned several frames, in which another GameSystems may have taken the
  // reference.
  instance = Ref<GameSystems>(this);
  areSubSystemsReady = false;
  Registry& registry = TheRegistry();
  struct Key {
    Ref<SubsystemBehaviour>* entry;
    const char* name;
  };
  // Only these hold up the start; the level loader, scoring, statistics, achievements and time
  // manager are not waited for. The ad manager must stay last, because the polling loop leaves out
  // the final key when ads are supported.
  std::vector<Key> keys = {{&registry.gameManager, "GameManager"},
                           {&registry.inputDeviceManager, "InputDeviceManager"},
                           {&registry.screenManager, "ScreenManager"},
                           {&registry.playerManager, "PlayerManager"},
                           {&registry.controlManager, "ControlManager"}};
  if (QLConfig::PlatformSupportsAds) keys.push_back({&registry.qlAdManager, "QLAdManager"});
  // Waiting for a subsystem that is not there would hang the start for ever.
  bool missing = false;
  // Goes through the whole list before quitting, so that each missing key is named in the log.
  for (const Key& key : keys) {
    if (*key.entry) continue;
    engine::log::Error(
        "GameSystems cannot start without its {}: the main scene or the build lacks it", key.name);
    missing = true;
  }
  if (missing) {
    startupFailed = true;
    engine::World::Get().RequestQuit();
    co_return;
  }
  // Each pass assumes success and any unready key withdraws it, so waiting ends only after one
  // full pass in which all were ready.
  while (!areSubSystemsReady) {
    areSubSystemsReady = true;
    // With ads there are six keys and i + 1 < 6 visits 0 to 4; without them there are five and i <
    // 5 visits the same ones. The ad manager is polled separately below.
    for (std::size_t i = 0; i + (QLConfig::PlatformSupportsAds ? 1 : 0) < keys.size(); ++i) {
      if (Ready(*keys[i].entry)) continue;
      engine::log::Info("GameSystems is Waiting for {}!", keys[i].name);
      areSubSystemsReady = false;
      co_await engine::NextFrame();
    }
    if (QLConfig::PlatformSupportsAds && !Ready(registry.qlAdManager)) {
      areSubSystemsReady = false;
      engine::log::Info("Waiting for adManager");
      co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
  }
  // Set before the event, so that its handlers already find the systems ready.
  isReady = true;
  OnGameSystemsAreReady.Raise();
}

void GameSystems::StartGameSystems() {
  if (!startGameLoop) return;
  if (game::GameManager* manager = GameManager()) manager->StartGameLoop();
}

engine::Routine GameSystems::ChangeLanguage(Language newLanguage) {
  while (!GUISystem::instance || !GUISystem::instance->isReady) co_await engine::NextFrame();
  LocalisationHelper::SaveToPlayerPrefs(newLanguage);
  // Changed before the fonts, so that handlers of OnLanguageChanged, which is raised from the font
  // callback, read the new language.
  currentLanguage = newLanguage;
  GUISystem::instance->SetFontForLanguage(newLanguage, [] { OnLanguageChanged.Raise(); });
}

engine::Routine GameSystems::CR_Quitting() {
  // Quitting may be asked for before the registry is bound; then no screen is shown, but the delay
  // still runs.
  if (game::ScreenManager* screens = ScreenManager())
    screens->ChangeScreen(game::ScreenManager::ScreenTypes::QuittingApplication, true);
  co_await engine::RealSeconds(kQuitDelaySeconds);
  // Without a game manager the quit goes straight to the world, so the program still ends.
  if (game::GameManager* manager = GameManager()) {
    manager->QuitGame();
  } else {
    engine::World::Get().RequestQuit();
  }
}

}  // namespace game
