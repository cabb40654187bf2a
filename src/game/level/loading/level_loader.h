#pragma once

// The main scene's subsystem that brings a level scene in beside the main scene and takes it
// out again. It loads the scene additively, reports the progress, can stretch a quick load to an
// authored minimum so that the loading screen does not flash, makes the level scene the active
// one, and announces each phase through class-wide events. Unloading makes the main scene
// active again and removes the level scene.
//
//   NoLevelLoaded -> LoadingLevel -> LevelLoaded -> UnloadingLevel -> NoLevelLoaded
//
// Callers load only when no level is loaded, and wait while `IsUnLoading` before loading again;
// the loader does not check this itself.

#include <memory>
#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace engine {
class SceneOperation;
}

namespace game {

class LevelLoader : public SubsystemBehaviour {
 public:
  enum class State { NoLevelLoaded = 0, LoadingLevel = 1, LevelLoaded = 2, UnloadingLevel = 3 };

  /// Real seconds; a load that ends sooner is stretched to this.
  float minimumLoadingTime = 0;
  bool hasLoadingCompletedBeenSent = false;
  State state = State::NoLevelLoaded;
  /// The loaded, or last loaded, level scene; kept after an unload.
  std::string nameOfLastLoadedLevel;

  /// 0 at the start of a load, 1 at its end.
  static inline float loadingProgress = 0;
  static inline engine::Event<> OnLoadingStarted;
  static inline engine::Event<float> OnLoadingProgressUpdated;
  static inline engine::Event<> OnLoadingCompleted;
  static inline engine::Event<> OnUnLoadingStarted;
  static inline engine::Event<> OnUnLoadingCompleted;

  /// Loads a built-in level scene; this build has no asset bundles, so the bundle name is unused.
  void LoadLevel(const std::string& sceneFileName, const std::string& assetBundleName);
  void UnloadCurrentLevel();

  bool IsLoading() const { return state == State::LoadingLevel; }
  bool IsUnLoading() const { return state == State::UnloadingLevel; }
  bool IsALevelLoaded() const { return state == State::LevelLoaded; }

  static void Describe(engine::Type<LevelLoader>& type);

 private:
  engine::Routine TrackLoading();
  void CompleteLoading();
  engine::Routine FakeLoadingWait();
  void SendLoadingCompleted();
  engine::Routine Unloading();

  std::shared_ptr<engine::SceneOperation> loadingLevelOperation_;
  std::string m_nameOfSceneFileWeAreTryingToLoad;
  double m_loadingStartTime = 0;
  double m_timeWeNeedToWait = 0;
  double m_actualLoadingTime = 0;
};
ENUM_NAMES(LevelLoader::State, NoLevelLoaded, LoadingLevel, LevelLoaded, UnloadingLevel);

}  // namespace game
