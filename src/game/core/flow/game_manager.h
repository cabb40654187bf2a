#pragma once

// Owns the game loop: which level is current, whether the game is in the menus, starting a
// level, playing it or between levels, and the moves between them. Its states are the children
// of its object, driven by the state machine beside it; each state's component does that state's
// entry work and sets `gameState`. It also answers every question about the level catalogue.
//
//   "MainMenu" -> "StartingGame" -> "LevelLoaded" -> ("ProgressingToNextLevel" | "GameCompleted"
//   | "MainMenu")
//
// The current level's id and index always name the same catalogue entry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"
#include "game/core/levels/level_stack_object.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class GameObjectStateMachine;

class GameManager : public SubsystemBehaviour {
 public:
  enum class GameState {
    Intro = 0,
    MainMenu = 1,
    StartingGameState = 2,
    LoadingLevel = 3,
    LevelLoaded = 4,
    ProgressingToNexLevel = 5,
    GameCompleted = 6,
    GameOver = 7,
  };
  enum class ProgressFlow { GoToSelectLevelScreen = 0, PlaySuggested = 1 };

  std::string currentLevelID;
  int currentLevelIndex = 0;
  /// From the start of a new game (or restart) to the entry of "LevelLoaded".
  bool isBusy = false;
  /// Written only by the state components on entry.
  GameState gameState = GameState::MainMenu;
  ProgressFlow currentProgressFlow = ProgressFlow::GoToSelectLevelScreen;
  int m_levelsCompletedThisSession = 0;
  /// The logic's rate is fixed; kept for content, it limits nothing.
  int _targetFrameRate = 60;
  bool skipLevelSelection = false;
  /// True: completing levels never ends the game, and Continue goes on to the next level.
  bool gameNeverCompletes = true;
  std::string playerID;
  std::string playerName;  ///< Also the prefix of the stored checkpoint.
  std::string nameOfCurrentLevelSceneFile;
  std::string nameOfTheFirstLevelSceneFile;
  std::string nameOfTheFirstLevelAssetBundle;
  engine::Asset<LevelStackObject> levelStack;
  engine::Ref<GameObjectStateMachine> gameStateFSM;
  bool m_unloadingLevel = false;
  bool m_isReplay = false;
  std::string m_replayCheckpointID;

  // --- the game loop --------------------------------------------------------------------------
  /// Enters the menu, then starts the first-run tutorial or shows the title.
  engine::Task<> StartGameLoop();
  void PlayLevel(int levelIndex);
  void PlayLevel(const std::string& levelID);
  /// Makes a level current without starting it (a level scene opened directly); false, with
  /// an error, for an id outside the catalogue.
  bool SetCurrentLevel(const std::string& levelID);
  /// Ignored while a start is already under way.
  void StartNewGame();
  void RestartGame();
  void SetReplayCheckpointId(const std::string& checkpoint);
  bool IsReplay() const { return m_isReplay; }
  void LevelCompleted();
  void SetCheckpoint();
  void Continue();
  /// The first completion of the game: stored and reported once.
  void GameCompleted();
  void QuitLevelAndReturnToMainMenu();
  void QuitGame();
  void ResumeGame();
  void UnloadLevel();
  void ResetAfterGamePlay();
  /// Back to the level selection after a completed level, with the level left behind.
  void GoToMainAfterCompletion();
  /// Back to the title, with the level left behind (the quit routine without its transition).
  void ReturnToTitle();

  bool AreWeInGame() const;
  bool IsALevelLoaded() const;
  bool AcceptingInput() const;
  int LevelsCompletedThisSession() const { return m_levelsCompletedThisSession; }
  bool LevelIsBeingDestroyed() const { return m_unloadingLevel; }

  // --- the catalogue --------------------------------------------------------------------------
  const std::vector<LevelDefinition>& Levels() const;
  /// Null when none.
  const LevelDefinition* GetLevelDefinition(std::string_view levelID) const;
  const LevelDefinition* GetCurrentLevelDefinition() const;
  /// 0 when none.
  int GetLevelIndex(std::string_view levelID) const;
  int GetNextLevelIndex() const;
  std::string GetLevelName(int levelNr) const;
  /// Empty when none.
  std::optional<std::string> GetLevelName(std::string_view levelID) const;
  int GetLevelCount() const;
  /// "UNKNOWN" when no level uses that scene.
  std::string GetLevelLevelID(std::string_view sceneName) const;
  /// The level suggested after the current one, or "".
  std::string GetSuggestedLevelID() const;
  /// The level that `Continue` goes on to after a completed level, or "" when it opens the
  /// level selection instead.
  std::string GetContinueLevelID() const;
  bool HasAllLevelsBeenCompleted() const;
  bool IsLevelUnlocked(std::string_view levelID) const;
  bool CheckHierarchyUnlock(std::string_view levelID) const;
  bool CheckRatingUnlock(std::string_view levelID) const;
  bool IsLevelAvailableToPlay(std::string_view levelID) const;
  bool IsLevelResourceAvailable(std::string_view levelID) const;

  /// The player's follow camera on or off.
  void SetPlayerCameraActive(bool active) const;

  static void Describe(engine::Type<GameManager>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine StartRoutine_();
  engine::Routine RememberLastPlayedLevel();
  engine::Routine NewGame();
  engine::Routine ReplayFlag();
  engine::Routine QuitToMenu();
  engine::Routine Unload();
  /// Puts the screen change's fade over the world before a level is taken away from under the
  /// HUD or a result; the next screen change takes it down.
  void CoverTheLevel();
  void GoToLevelSelection();
  void ChangeState(const std::string& name);
};

ENUM_NAMES(GameManager::GameState, Intro, MainMenu, StartingGameState, LoadingLevel, LevelLoaded,
           ProgressingToNexLevel, GameCompleted, GameOver);
ENUM_NAMES(GameManager::ProgressFlow, GoToSelectLevelScreen, PlaySuggested);

}  // namespace game
