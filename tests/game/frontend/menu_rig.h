#pragma once

// The part of the main scene that the menus talk to: the game systems' registry with a game
// manager over a small catalogue, a player manager with a fresh record and a control manager
// with three schemes, and the achievements. The menu under test
// is one root, "Menu", given as YAML; it is switched on once the systems are bound.

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../partial_start.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_button.h"
#include "game/progress/achievements.h"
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
      - {FieldID: SocialPlatform_LoginText_None, English: [Sign in to compare your stars]}
      - {FieldID: Title_Play, English: [PLAY], Spanish: [JUGAR]}
      - {FieldID: Title_Resume, English: [RESUME], Spanish: [CONTINUAR]}
      - {FieldID: LevelName_SKY_THIEVES, English: [Sky Thieves]}
      - {FieldID: LevelName_THE_FLEET, English: [The Fleet]}
      - {FieldID: LevelName_LIGHTHOUSE_RUN, English: [Lighthouse Run]}
      - {FieldID: LevelName_WRECKERS_BAY, English: ["Wreckers' Bay"]}
      - {FieldID: LevelName_HOMEWARD, English: [Homeward]}
      - {FieldID: ControlScheme_DisplayName_KeyboardMouse, English: [Keyboard and mouse]}
      - {FieldID: ControlScheme_DisplayName_XboxController, English: [Game pad]}
      - {FieldID: ControlScheme_DisplayName_OnScreenDualSticks, English: [Touch sticks]}
  )";

  /// The rows above, then the game's own, so that a screen of the game finds every text it
  /// names; where both have a row, the one above wins.
  static std::string Texts() {
    std::string texts = kTexts;
    texts.erase(texts.find_last_not_of(' ') + 1);
    return texts + GameRows();
  }
  /// The game's own rows alone, for a screen seen in every language as a player sees it.
  static std::string GameTexts() { return "type: TextDatabase\ndataArray:\n" + GameRows(); }
  static std::string GameRows() {
    std::string rows;
    std::ifstream game(engine::ContentFolder() / "data/TextDatabase.yaml");
    for (std::string line; std::getline(game, line);)
      if (line.starts_with("  - {")) rows += "    " + line + "\n";
    return rows;
  }

  /// The campaign's nine levels with their side branches, as the sea chart draws them; as in
  /// the game, the first escort is open without the flight school.
  static constexpr const char* kCampaign = R"(
    type: LevelStackObject
    levels:
      - {levelID: TUTORIAL, sceneFileName: Tutorial}
      - {levelID: FIRST_WATCH, sceneFileName: FirstWatch, prerequisiteLevelID: TUTORIAL}
      - {levelID: ICE_LANE, sceneFileName: IceLane, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: FIRST_WATCH}
      - {levelID: SKY_THIEVES, sceneFileName: SkyThieves, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: ICE_LANE}
      - {levelID: TARROW_CUT, sceneFileName: TarrowCut, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: SKY_THIEVES}
      - {levelID: THE_FLEET, sceneFileName: TheFleet, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: SKY_THIEVES, parentLevelID: SKY_THIEVES}
      - {levelID: LIGHTHOUSE_RUN, sceneFileName: LighthouseRun, unlockingCriteria: Rating,
         requiredRating: 2, parentLevelID: THE_FLEET}
      - {levelID: WRECKERS_BAY, sceneFileName: WreckersBay, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: THE_FLEET, parentLevelID: THE_FLEET}
      - {levelID: HOMEWARD, sceneFileName: Homeward, unlockingCriteria: Hierarchy,
         prerequisiteLevelID: WRECKERS_BAY}
  )";

  /// `templates`: further templates the menu refers to, as (path, YAML); `systems`: further
  /// roots of the main scene, each one object in flow style, bound with the others; `texts`:
  /// the text table.
  explicit MenuRig(std::string menuYaml,
                   const std::vector<std::pair<std::string, std::string>>& templates = {},
                   const char* catalogue = kCatalogue, const std::vector<std::string>& systems = {},
                   const std::string& texts = Texts())
      : scene(R"(
          - name: GameSystems
            components: [GameSystems: {}]
            children: [{name: Achievements, active: false, components: [Achievements: {}]}]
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
          - {name: Submit, components: [QLButton: {}]}
          - name: ControlManager
            components: [ControlManager: {}]
            children:
              - name: KeyboardMouse
                components:
                  - ControlScheme: {enumID: KeyboardMouse, supportedPlatforms: [editor],
                                    alwaysAvailableInEditor: true, submitButton: /Submit,
                                    minAimSensitivity: 0.5,
                                    maxAimSensitivty: 0.75, aimSensitivity: 0.6}
              - name: Pad
                components:
                  - ControlScheme: {enumID: XboxController, supportedPlatforms: [editor],
                                    forceNotAvailable: true}
              - name: Touch
                components:
                  - ControlScheme: {enumID: OnScreenDualSticks, supportedPlatforms: [iOS]}
          - {name: Menu, template: Test/Menu, active: false}
        )" + Roots(systems)) {
    scene.library().AddDataText("levels", catalogue);
    scene.AddTemplate("Test/Menu", std::move(menuYaml));
    for (const auto& [path, yaml] : templates) scene.AddTemplate(path, yaml);
    scene.library().AddDataText("TextDatabase", texts);
    // The start-up chain binds the registry, then stops for want of the other subsystems.
    ExpectAStartThatStopsForWantOfSubsystems();
    scene.Build();
    scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
    scene.RunTicks(2);
    players().Initialize();
    // The editor, where the keyboard scheme is there without devices and the pad is missing.
    GameSystems::instance->currentPlatform = Platform::editor;
    controls().PopulateControlSchemes();
    achievements().CreateAchivevmentDefinitions();
    GameSystems::isReady = true;
    menu().SetActive(true);
  }

  engine::SceneObject& menu() { return scene["Menu"]; }
  static std::string Roots(const std::vector<std::string>& roots) {
    std::string yaml;
    for (const std::string& root : roots) yaml += "\n          - " + root;
    return yaml;
  }

  GameManager& manager() { return *scene["GameManager"].GetComponent<GameManager>(); }
  ControlManager& controls() { return *scene["ControlManager"].GetComponent<ControlManager>(); }
  Achievements& achievements() {
    return *scene["GameSystems/Achievements"].GetComponent<Achievements>();
  }
  /// Holds or releases the submit button of the keyboard scheme.
  void HoldSubmit(bool held) { scene["Submit"].GetComponent<QLButton>()->m_isPressed = held; }
  PlayerManager& players() { return *scene["PlayerManager"].GetComponent<PlayerManager>(); }
  LevelRecord& record(const std::string& levelID) { return *players().GetLevelRecord(levelID); }
  void Complete(const std::string& levelID) {
    record(levelID).hasBeenPlayed = true;
    record(levelID).hasBeenCompleted = true;
  }

  engine::TestScene scene;
};

}  // namespace game
