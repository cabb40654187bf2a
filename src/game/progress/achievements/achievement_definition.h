#pragma once

// One of the game's achievements: its short id, points and texts, and the icon the menus and
// the pop-up show.

#include <string>

namespace game {

struct AchievementDescription {
  std::string title;
  std::string preEarnedDescription;
  std::string earnedDescription;
  std::string image;  ///< Resource path of the icon, "AchievementIcons/" + name.
};

struct AchievementDefinition {
  std::string shortID;
  bool hidden = false;
  int pointValue = 0;
  bool multiComplete = false;     ///< Each further report is recorded and counted again.
  bool reportedToItunes = false;  ///< Not used by the report flow.
  AchievementDescription description;

  /// " Achievement ShortID: id - Hidden h - Points: p - MultiComplete: m".
  std::string ToString() const;
};

}  // namespace game
