#pragma once

// What the two result states of the level machine share: time stops, the in-game sounds fade
// out while the result's music plays, the score is summarised and the result screen comes up.
// A screen change that the screen manager refuses (one had just been made) is tried again each
// frame until it is taken.

#include <string>

#include "engine/scene/routine.h"
#include "game/level/states/level_state_object.h"

namespace game {

struct LevelDefinition;

class LevelResultState : public LevelStateObject {
 public:
  static void Describe(engine::Type<LevelResultState>& type);

 protected:
  /// Stops the in-game sounds over `fadeSeconds` and plays `music` from its start.
  static void PlayResultMusic(const std::string& music, float fadeSeconds);
  static void StopResultMusic(const std::string& music, float fadeSeconds);
  static void SummarizeLevelScore();
  /// Shows the result screen, now or as soon as the screen manager takes the change.
  void ShowResultScreen(int screenType);
  /// The definition of the level being played, or null.
  static const LevelDefinition* CurrentLevel();

 private:
  engine::Routine ShowScreenWhenAllowed(int screenType);
};

}  // namespace game
