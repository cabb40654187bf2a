#pragma once

// The level's own words in the player's language: the mission text and the fail text that the
// level manager holds are filled from the rows of the text database that the level names, and
// filled again when the player changes the language. A text that something else has put in
// their place since (the fail text of a failed mission-critical objective) is left as it is.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"

namespace game {

class LevelManager;

class LocalizedLevelTexts : public engine::Component {
 public:
  TextDatabaseData missionText;  ///< The row of `LevelManager.missionText`; none keeps it.
  TextDatabaseData failText;     ///< The row of `LevelManager.failText`; none keeps it.

  /// Writes both rows' first lines, in the stored language, over the texts they wrote before.
  void AssignLocalizedTexts();

  static void Describe(engine::Type<LocalizedLevelTexts>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLanguageChanged();
  engine::Routine WaitForDatabase();

  // What each row last wrote, so that a text put there since is told from it.
  std::string missionWritten_;
  std::string failWritten_;
  bool written_ = false;
};

}  // namespace game
