#pragma once

// Lets a level scene be opened on its own while the game is being made: it loads the main scene
// beside it, has the game manager adopt the open level as if it had loaded it, and starts the
// level once it is ready. In a level loaded the normal way it removes itself at once. It sits
// alone on its object, which it destroys.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/routine.h"

namespace game {

class GameSystemsLoader : public engine::Component {
 public:
  enum class State {
    Start = 0,
    Loading = 1,
    WaitForGameSystemsToBeReady = 2,
    WaitingForLevelSystemsToBeReady = 3,
    StartingLevel = 4,
    Done = 5,
  };

  State state = State::Start;
  /// When set, the game manager's first level scene file.
  std::string levelToLoad;
  /// The game state to enter once the level's systems are ready ("LevelLoaded").
  std::string gameManagerState;

  void OnGameSystemsAreReady();

  static void Describe(engine::Type<GameSystemsLoader>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForLevelReady();
};

ENUM_NAMES(GameSystemsLoader::State, Start, Loading, WaitForGameSystemsToBeReady,
           WaitingForLevelSystemsToBeReady, StartingLevel, Done);

}  // namespace game
