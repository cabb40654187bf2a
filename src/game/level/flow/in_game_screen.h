#pragma once

// The screens as level scripts reach them: the main scene's screen manager and its in-game
// screen. Both are null while the main scene is absent.

namespace game {

class InGameScreenObject;
class ScreenManager;

ScreenManager* LevelScreenManager();
InGameScreenObject* InGameScreen();

}  // namespace game
