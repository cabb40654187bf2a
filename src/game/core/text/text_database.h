#pragma once

// The game's one table of texts: every user-visible text and voice clip name, one row per text
// item, as the data asset "TextDatabase" (content/data/TextDatabase.yaml). The start-up chain
// loads it; the static instance serves every look-up afterwards.
//
// A missing translation falls back to English with a warning; a line "<whitespace=N>" stands for
// N spaces; other lines that begin with "<" are plain text.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data_asset.h"
#include "engine/scene/enum.h"
#include "game/core/text/i_text_database.h"

namespace game {

class TextDatabase : public engine::DataAsset, public ITextDatabase {
 public:
  enum class State { NotLoaded = 0, Loading = 1, Ready = 2 };

  std::string sourcePath;  ///< Where the table was imported from.
  std::string sourceFileName;
  std::string SheetName;
  std::string WorksheetName;
  std::vector<TextDatabaseData> dataArray;  ///< The rows, in table order.

  /// The loaded table; null until `LoadDatabase` found one.
  static inline std::shared_ptr<TextDatabase> Instance;
  static inline State state = State::NotLoaded;

  static bool IsReady() { return Instance && state == State::Ready; }
  static bool IsLoading() { return state == State::Loading; }
  /// Takes the table now and reports it ready in the next tick; also when loaded before.
  static void LoadDatabase();

  engine::Task<bool> Init() override;
  const TextDatabaseData* GetTextItem(std::string_view fieldID) const override;
  bool HasLocalizedText(std::string_view fieldID) const override;
  bool HasLocalizedText(std::string_view fieldID, Language language) const override;
  std::vector<std::string> GetLocalizedText(std::string_view fieldID) const override;
  std::vector<std::string> GetLocalizedText(std::string_view fieldID,
                                            Language language) const override;
  std::vector<std::string> GetLocalizedVoice(std::string_view fieldID) const override;
  std::vector<std::string> GetLocalizedVoice(std::string_view fieldID,
                                             Language language) const override;

  /// The first row with that id, or null, without a message.
  const TextDatabaseData* Find(std::string_view fieldID) const;
  /// Checks every row's translations against the English lines and logs what differs.
  void Verify() const;

  /// A row's lines in a language; null for a value outside the enumeration.
  static const std::vector<std::string>* TextOf(const TextDatabaseData& row, Language language);
  static const std::vector<std::string>* VoiceOf(const TextDatabaseData& row, Language language);

  static void Describe(engine::Type<TextDatabase>& type);

 private:
  // The first row of each id; rebuilt when the rows change in number.
  mutable std::map<std::string, std::size_t, std::less<>> index_;
  mutable std::size_t indexedRows_ = 0;
};

ENUM_NAMES(TextDatabase::State, NotLoaded, Loading, Ready);

}  // namespace game
