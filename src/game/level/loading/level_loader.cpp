/*
 * Runs a level scene's load and unload as routines that wait across frames. LoadLevel resets the
 * bookkeeping, starts an additive load and leaves the rest to TrackLoading, which ends in
 * CompleteLoading on success or back in NoLevelLoaded on failure. The completion event goes out at
 * once or after FakeLoadingWait. Unloading finds its scene by the name that CompleteLoading
 * stored.
 */
#include "game/level/loading/level_loader.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/sprite_atlas.h"
#include "game/core/config/ql_config.h"

namespace game {
namespace {
constexpr const char* kAtlasesOfPlay[] = {"glyphs", "touch", "achievements"};
}  // namespace

void LevelLoader::Describe(engine::Type<LevelLoader>& type) {
  type.Field("minimumLoadingTime", &LevelLoader::minimumLoadingTime,
             "real seconds a load lasts at least")
      .Field("nameOfLastLoadedLevel", &LevelLoader::nameOfLastLoadedLevel,
             "the loaded, or last loaded, level scene");
}
REGISTER_COMPONENT(LevelLoader, SubsystemBehaviour);

void LevelLoader::LoadLevel(const std::string& sceneFileName, const std::string&) {
  m_nameOfSceneFileWeAreTryingToLoad = sceneFileName;
  state = State::LoadingLevel;
  loadingProgress = 0;
  // Cleared for each load; otherwise SendLoadingCompleted would stay silent from the second load
  // on.
  hasLoadingCompletedBeenSent = false;
  m_loadingStartTime = engine::Time::realTime();
  m_timeWeNeedToWait = 0;
  m_actualLoadingTime = 0;
  // The pictures of the help cards, touch controls and pop-ups that a level may show in the
  // middle of its play are read with the level, not by the picture that first shows one.
  for (const char* atlas : kAtlasesOfPlay) engine::SpriteAtlas::Preload(atlas);
  loadingLevelOperation_ =
      engine::World::Get().LoadScene(sceneFileName, engine::LoadMode::Additive);
  StartRoutine(TrackLoading());
  OnLoadingStarted.Raise();
}

engine::Routine LevelLoader::TrackLoading() {
  // The routine's own shared pointer keeps the operation alive across the frames, whatever happens
  // to the member.
  std::shared_ptr<engine::SceneOperation> operation = loadingLevelOperation_;
  while (!operation->done()) {
    // Listeners hear only changes, so a stretch of frames without progress raises nothing.
    if (operation->progress() != loadingProgress) {
      loadingProgress = operation->progress();
      OnLoadingProgressUpdated.Raise(loadingProgress);
    }
    co_await engine::NextFrame();
  }
  if (operation->failed() || !operation->scene()) {
    // Announcing a level that is not there would start play in the main scene.
    engine::log::Error("LevelLoader could not load the level scene {}",
                       m_nameOfSceneFileWeAreTryingToLoad);
    state = State::NoLevelLoaded;
    co_return;
  }
  CompleteLoading();
}

void LevelLoader::CompleteLoading() {
  loadingProgress = 1;
  OnLoadingProgressUpdated.Raise(1.0f);
  m_actualLoadingTime = engine::Time::realTime() - m_loadingStartTime;
  // With a minimum of 3 seconds and a load of 1.2, the completion event is held back for 1.8
  // seconds; a load of 4 announces it at once. The wait delays only the event, not the rest of
  // this method.
  if (minimumLoadingTime != 0 && minimumLoadingTime > m_actualLoadingTime)
    StartRoutine(FakeLoadingWait());
  else
    SendLoadingCompleted();
  nameOfLastLoadedLevel = m_nameOfSceneFileWeAreTryingToLoad;
  engine::World& world = engine::World::Get();
  if (engine::Scene* level = world.FindScene(nameOfLastLoadedLevel)) world.SetActiveScene(*level);
  state = State::LevelLoaded;
}

engine::Routine LevelLoader::FakeLoadingWait() {
  m_timeWeNeedToWait = minimumLoadingTime - m_actualLoadingTime;
  const double start = engine::Time::realTime();
  // Measured on real time, in keeping with m_loadingStartTime, and not on game time.
  co_await engine::Until([&] { return engine::Time::realTime() >= start + m_timeWeNeedToWait; });
  SendLoadingCompleted();
  co_await engine::NextFrame();
}

void LevelLoader::SendLoadingCompleted() {
  if (hasLoadingCompletedBeenSent) return;
  hasLoadingCompletedBeenSent = true;
  OnLoadingCompleted.Raise();
}

void LevelLoader::UnloadCurrentLevel() {
  engine::log::Info("Unload current level: {}", nameOfLastLoadedLevel);
  state = State::UnloadingLevel;
  OnUnLoadingStarted.Raise();
  StartRoutine(Unloading());
}

engine::Routine LevelLoader::Unloading() {
  engine::World& world = engine::World::Get();
  // The main scene becomes active first, so that the scene about to be removed is no longer the
  // active one.
  if (engine::Scene* main = world.FindScene(QLConfig::MainSceneFileName))
    world.SetActiveScene(*main);
  engine::Scene* level = world.FindScene(nameOfLastLoadedLevel);
  if (!level) {
    engine::log::Error("Failed to find Scene {}", nameOfLastLoadedLevel);
  } else {
    std::shared_ptr<engine::SceneOperation> unload = world.UnloadScene(*level);
    // The copy fixes which scene the wait looks for, even if the member changes meanwhile. Either
    // a finished operation or a scene that can no longer be found ends the wait.
    const std::string name = nameOfLastLoadedLevel;
    co_await engine::Until(
        [&world, unload, name] { return unload->done() || !world.FindScene(name); });
  }
  state = State::NoLevelLoaded;
  // The state is already NoLevelLoaded when listeners run, so one of them may start the next load.
  // Without listeners the extra frame is skipped.
  if (!OnUnLoadingCompleted.empty()) {
    co_await engine::NextFrame();
    OnUnLoadingCompleted.Raise();
  }
}

}  // namespace game
