#pragma once

// Helpers shared by the menu and HUD labels.

#include <string>
#include <vector>

namespace game {

class QLWidgetUtils {
 public:
  /// The lines joined with a line break between neighbours: one line unchanged, none empty.
  static std::string FormatTextArrayToWidgetLabel(const std::vector<std::string>& textArray);
  /// Upper case by Unicode's rules, accented letters and every cased alphabet included.
  static std::string ToUpper(std::string text);
  /// The first line of a text database entry in the player's language; `standIn` while the
  /// database is not loaded or has no such entry.
  static std::string FirstLine(const std::string& fieldID, std::string standIn = {});
};

}  // namespace game
