#pragma once

// The text of a small level scene for tests: the main scene's time and player managers, the
// level's registry, its manager with the seven level states (authored inactive, as in the real
// levels), a start pad (or the level objects a test gives), and whatever the test adds under the
// registry (a mission controller, say).

#include <string>
#include <string_view>

#include "engine/storage/files.h"
#include "engine/testing/game_content.h"

namespace game::testing {

/// The seven level states under a level manager's `children:`, at the indentation of
/// `LevelSceneText`'s manager.
inline constexpr std::string_view kLevelStates = R"(        - name: States
          components: [GameObjectStateMachine]
          children:
            - {name: Initialize, active: false, components: [InitializeState]}
            - {name: Setup, active: false, components: [SetupState]}
            - {name: LevelReady, active: false, components: [LevelReadyState]}
            - {name: InGame, active: false, components: [InGameState]}
            - {name: Paused, active: false, components: [Paused]}
            - {name: Failed, active: false, components: [FailedState]}
            - {name: Completed, active: false, components: [LevelCompletedState]})";

/// `levelObjects` is the YAML list of the level-object tree's children: the start pad by default.
inline std::string LevelSceneText(
    std::string_view extraUnderRegistry = "",
    std::string_view levelObjects = "[{name: PlayerSpawnPoint, position: [0, 20, 0]}]") {
  std::string text = R"(
- name: TimeManager
  components: [TimeManager]
- name: PlayerManager
  components: [PlayerManager]
- name: LevelSystems
  components: [LevelSystems]
  children:
    - name: LevelManager
      components:
        - LevelManager: {levelStateFSM: States}
        - LevelStats
      children:
)";
  text += kLevelStates;
  text += '\n';
  text += extraUnderRegistry;
  text += R"(
- name: LevelObjects
  components: [LevelObjectsHierarchy]
  children: )";
  text += levelObjects;
  text += "\n";
  return text;
}

/// A level's scene as it is shipped, with what opens it on its own, as a developer opens a level:
/// the main scene comes up beside it.
inline std::string ShippedLevelText(std::string_view id) {
  return engine::ReadFile(engine::GameContentFolder() / "scenes" / (std::string(id) + ".yaml"))
             .bytes +
         "\n  - {name: Boot, components: [GameSystemsLoader: {gameManagerState: LevelLoaded}]}\n";
}

}  // namespace game::testing
