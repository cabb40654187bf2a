#pragma once

// Looking texts up by field id, in the player's language or a given one. Labels, in-game texts,
// menus and subtitles all go through this.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"
#include "game/core/text/language.h"
#include "game/core/text/text_database_data.h"

namespace game {

class ITextDatabase {
 public:
  virtual ~ITextDatabase() = default;

  /// Loads the database; true when it is ready.
  virtual engine::Task<bool> Init() = 0;
  /// The first row with that id; null, with an error logged, when there is none.
  virtual const TextDatabaseData* GetTextItem(std::string_view fieldID) const = 0;
  virtual bool HasLocalizedText(std::string_view fieldID) const = 0;
  virtual bool HasLocalizedText(std::string_view fieldID, Language language) const = 0;
  virtual std::vector<std::string> GetLocalizedText(std::string_view fieldID) const = 0;
  virtual std::vector<std::string> GetLocalizedText(std::string_view fieldID,
                                                    Language language) const = 0;
  virtual std::vector<std::string> GetLocalizedVoice(std::string_view fieldID) const = 0;
  virtual std::vector<std::string> GetLocalizedVoice(std::string_view fieldID,
                                                     Language language) const = 0;
};

}  // namespace game
