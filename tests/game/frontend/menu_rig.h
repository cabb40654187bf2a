#pragma once

// The part of the main scene that the menus talk to: the game systems' registry with a game
// manager over a small catalogue and a player manager with a fresh record. The menu under test
// is one root, "Menu", given as YAML; it is switched on once the systems are bound.

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/level_record.h"
#include "game/progress/player_manager.h"
#include "game/ui/gui_system.h"

namespace game {

class MenuRig {
 public:
  // Four levels: the tutorial, one after it, a side branch that needs the first one, and one
  // that branches off the tutorial by its parent.
  static constexpr const char* kCatalogue = R"(
    type: LevelStackObject
    levels:
      - {levelID: TUTORIAL, sceneFileName: Tutorial}
      - {levelID: FIRST_WATCH, sceneFileName: FirstWatch, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: TUTORIAL}
      - {levelID: ICE_LANE, sceneFileName: IceLane, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: FIRST_WATCH}
      - {levelID: TARROW_CUT, sceneFileName: TarrowCut, parentLevelID: TUTORIAL}
  )";

  /// `templates`: further templates the menu refers to, as (path, YAML).
  static constexpr const char* kTexts = R"(
    type: TextDatabase
    dataArray:
      - {FieldID: LevelName_TUTORIAL, English: [Flight School]}
      - {FieldID: LevelName_FIRST_WATCH, English: [First Watch], Spanish: [Primera Guardia]}
      - {FieldID: LevelName_ICE_LANE, English: [Ice Lane]}
      - {FieldID: LevelName_TARROW_CUT, English: [Tarrow Cut]}
  )";

  explicit MenuRig(std::string menuYaml,
                   std::vector<std::pair<std::string, std::string>> templates = {})
      : scene(R"(
          - name: GameSystems
            components: [GameSystems: {}]
          - {name: ScreenManager}
          - name: GUISystem
            components: [GUISystem: {}]
          - name: GameManager
            components:
              - GameManager: {levelStack: levels}
              - GameObjectStateMachine: {}
            children:
              - {name: MainMenu, active: false, components: [MainMenuState: {}]}
              - {name: StartingGame, active: false, components: [StartingGameState: {}]}
              - {name: LevelLoaded, active: false, components: [LevelLoadedState: {}]}
          - name: PlayerManager
            components: [PlayerManager: {}]
          - {name: Menu, template: Test/Menu, active: false}
        )") {
    scene.library().AddDataText("levels", kCatalogue);
    scene.AddTemplate("Test/Menu", std::move(menuYaml));
    for (auto& [path, yaml] : templates) scene.AddTemplate(path, std::move(yaml));
    scene.library().AddDataText("TextDatabase", kTexts);
    // The start-up chain binds the registry, then stops for want of the other subsystems.
    engine::ExpectErrorLog("GameSystems LoadGUISystem Failed: ScreenManager found in scene");
    engine::ExpectErrorLog("GameSystems Cant Find");
    engine::ExpectErrorLog("GameSystems cannot start without");
    scene.Build();
    scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
    scene.RunTicks(2);
    players().Initialize();
    menu().SetActive(true);
  }

  engine::SceneObject& menu() { return scene["Menu"]; }

  GameManager& manager() { return *scene["GameManager"].GetComponent<GameManager>(); }
  PlayerManager& players() { return *scene["PlayerManager"].GetComponent<PlayerManager>(); }
  LevelRecord& record(const std::string& levelID) { return *players().GetLevelRecord(levelID); }
  void Complete(const std::string& levelID) {
    record(levelID).hasBeenPlayed = true;
    record(levelID).hasBeenCompleted = true;
  }

  engine::TestScene scene;
};

}  // namespace game
