#pragma once

// The screen subsystem: shows one screen at a time (title, level selection, loading, in-game,
// pause, ...) with an optional fade. It lives in the GUI template on an object named
// "ScreenManager" and sets its static instance when created.
//
// Only what the game's core calls is declared here so far.

#include <functional>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/core/systems/subsystem_behaviour.h"

namespace game {

class InGameScreenObject;

class ScreenManager : public SubsystemBehaviour {
 public:
  enum class ScreenTypes {
    None = 0,
    Title = 1,
    HighScore = 3,
    SelectLevel = 4,
    Loading = 5,
    Ingame = 6,
    Pause = 7,
    LevelCompleted = 8,
    LevelFailed = 9,
    QuittingApplication = 13,
    GetReadyScreen = 15,
  };

  static inline engine::Ref<ScreenManager> instance;

  ScreenTypes currentScreenType = ScreenTypes::None;
  bool screenChangeInProgress = false;
  bool screenChangeTransitionInProgress = false;
  engine::Ref<InGameScreenObject> ingameScreen;

  /// A request for the type already shown is ignored.
  void ChangeScreen(ScreenTypes newScreenType, bool showTransition);
  /// Fades the full-screen panel in, then calls `onFinished`; does nothing while one shows.
  void ShowTransition(float transitionTime, std::function<void()> onFinished);
};

}  // namespace game
