#pragma once

// The text table without the start-up chain: for tools and for code that runs before the game
// systems. The first call loads "TextDatabase" at once and keeps it.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/text/language.h"
#include "game/core/text/text_database_data.h"

namespace game {

class TextDatabaseOfflineInterface {
 public:
  TextDatabaseOfflineInterface() = delete;

  /// The row, or null, without a message.
  static const TextDatabaseData* GetTextItem(std::string_view fieldID);
  /// The row's number; 0, with an error logged, when there is none.
  static int LookUpRefNr(std::string_view fieldID);
  static std::vector<std::string> GetLocalizedText(std::string_view fieldID, Language language);
  static bool DoesEntryExist(std::string_view fieldID);
  /// The table could be loaded.
  static bool IsDatabaseConnected();
  /// Fetching the table from its spreadsheet is not part of the game.
  static void Download();
};

}  // namespace game
