/*
 * Loads the text table as a shared asset, answers text and voice look-ups by field id and
 * language, and checks translations against English. LoadDatabase sets the static Instance and
 * leaves the state at Loading until FinishLoading settles it a tick later; Init waits for that.
 * Look-ups go through Find, which builds its id index on demand, then pick a language column
 * through TextOf or VoiceOf and fall back to English where the column has no lines. Verify only
 * logs and changes no row.
 */
#include "game/core/text/text_database.h"

#include <charconv>

#include "engine/content/resources.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/routine.h"
#include "engine/storage/log.h"
#include "game/core/config/ql_config.h"
#include "game/core/text/localisation_helper.h"

namespace game {
namespace {

// "<whitespace=" is the opening of a white-text line: "<whitespace=N>" is N spaces.
constexpr std::string_view kWhiteTextOpening = "<whitespace=";
// A larger count makes WhiteText refuse the tag, so the line stays as written; 1000 itself is
// still accepted.
constexpr int kMostSpaces = 1000;
// GetLocalizedVoice treats a clip of this name as absent, just like an empty one.
constexpr std::string_view kNoVoice = "#N/A";

// Returns the spaces a well-formed tag stands for, or nothing when the line is to be kept as it
// is. A count of 3 gives three spaces and 0 an empty string; "-1", or "3" with a blank after it,
// gives nothing.
std::optional<std::string> WhiteText(const std::string& line) {
  // The opening has 12 characters, so the size test asks for at least 14: opening, one character
  // of number and the closing bracket.
  if (!line.starts_with(kWhiteTextOpening) || !line.ends_with('>') ||
      line.size() <= kWhiteTextOpening.size() + 1)
    return std::nullopt;
  const char* begin = line.data() + kWhiteTextOpening.size();
  const char* end = line.data() + line.size() - 1;
  int count = 0;
  const auto [stop, error] = std::from_chars(begin, end, count);
  // from_chars is content with a leading number, so the stop test is what rejects trailing
  // characters. A number too large for int arrives as an error.
  if (error != std::errc() || stop != end || count < 0 || count > kMostSpaces) return std::nullopt;
  return std::string(static_cast<std::size_t>(count), ' ');
}

// The single task that finishes a load in the tick after it began.
engine::Task<> FinishLoading() {
  // The wait keeps Loading visible for the rest of the current tick, although LoadDatabase has
  // already set Instance.
  co_await engine::NextFrame();
  // A null Instance ends in NotLoaded, which also ends the wait in Init.
  TextDatabase::state =
      TextDatabase::Instance ? TextDatabase::State::Ready : TextDatabase::State::NotLoaded;
  engine::log::Info("LoadDatabase finished state: {}", engine::EnumName(TextDatabase::state));
}

}  // namespace

// index_ and indexedRows_ are left out because they are derived from dataArray and Find rebuilds
// them.
void TextDatabase::Describe(engine::Type<TextDatabase>& type) {
  type.Field("sourcePath", &TextDatabase::sourcePath)
      .Field("sourceFileName", &TextDatabase::sourceFileName)
      .Field("SheetName", &TextDatabase::SheetName)
      .Field("WorksheetName", &TextDatabase::WorksheetName)
      .Field("dataArray", &TextDatabase::dataArray, "the rows, in table order");
}
REGISTER_DATA_ASSET(TextDatabase, engine::DataAsset);

// A repeated call passes through Loading again and replaces Instance, so IsReady is false until
// the next tick even if a table was there before.
void TextDatabase::LoadDatabase() {
  state = State::Loading;
  engine::Asset<TextDatabase> asset =
      engine::Resources::LoadData<TextDatabase>(QLConfig::TextDatabaseResourceName);
  Instance = asset.shared();
  FinishLoading();
}

// Starts a load of its own and looks at the state once a frame until it leaves Loading; the result
// is false when no table was found.
engine::Task<bool> TextDatabase::Init() {
  LoadDatabase();
  while (state == State::Loading) co_await engine::NextFrame();
  co_return IsReady();
}

// The pointer leads into dataArray, so it holds only while this table lives and its rows are not
// moved.
const TextDatabaseData* TextDatabase::Find(std::string_view fieldID) const {
  // The first look-up compares 0 with the table's size and so builds the index; an empty table
  // matches 0 and needs none.
  if (indexedRows_ != dataArray.size()) {
    index_.clear();
    // emplace leaves an existing key alone, so the earliest duplicate wins: for the ids A, B, A
    // the key A keeps row 0.
    for (std::size_t i = 0; i < dataArray.size(); ++i) index_.emplace(dataArray[i].FieldID, i);
    indexedRows_ = dataArray.size();
  }
  auto found = index_.find(fieldID);
  return found == index_.end() ? nullptr : &dataArray[found->second];
}

const TextDatabaseData* TextDatabase::GetTextItem(std::string_view fieldID) const {
  const TextDatabaseData* row = Find(fieldID);
  if (!row) engine::log::Error("GameDatabse GetTextItem Failed: {}", fieldID);
  return row;
}

bool TextDatabase::HasLocalizedText(std::string_view fieldID) const {
  return HasLocalizedText(fieldID, LocalisationHelper::LanguagePreference());
}

// Judges the result of GetLocalizedText, so the English fallback counts as text, and an unknown id
// gives false with an error logged.
bool TextDatabase::HasLocalizedText(std::string_view fieldID, Language language) const {
  const std::vector<std::string> lines = GetLocalizedText(fieldID, language);
  // One empty line counts as no text, while two or more lines count as text even if they are
  // empty.
  return lines.size() > 1 || (lines.size() == 1 && !lines.front().empty());
}

std::vector<std::string> TextDatabase::GetLocalizedText(std::string_view fieldID) const {
  return GetLocalizedText(fieldID, LocalisationHelper::LanguagePreference());
}

// The result points into the row and must not outlive it. Leaving out a default case lets the
// compiler warn when a new language has no case here.
const std::vector<std::string>* TextDatabase::TextOf(const TextDatabaseData& row,
                                                     Language language) {
  switch (language) {
    case Language::English:
      return &row.English;
    case Language::ChineseTraditional:
      return &row.ChineseTraditional;
    case Language::ChineseSimplified:
      return &row.ChineseSimplified;
    case Language::Japanese:
      return &row.Japanese;
    case Language::Spanish:
      return &row.Spanish;
    case Language::Portuguese:
      return &row.Portuguese;
    case Language::Russian:
      return &row.Russian;
    case Language::German:
      return &row.German;
    case Language::French:
      return &row.French;
    case Language::Swedish:
      return &row.Swedish;
    case Language::Italian:
      return &row.Italian;
    case Language::Korean:
      return &row.Korean;
  }
  return nullptr;
}

// Keep the same languages here as in TextOf, because GetLocalizedVoice tests only the text column
// for null.
const std::vector<std::string>* TextDatabase::VoiceOf(const TextDatabaseData& row,
                                                      Language language) {
  switch (language) {
    case Language::English:
      return &row.VoiceEnglish;
    case Language::ChineseTraditional:
      return &row.VoiceChineseTraditional;
    case Language::ChineseSimplified:
      return &row.VoiceChineseSimplified;
    case Language::Japanese:
      return &row.VoiceJapanese;
    case Language::Spanish:
      return &row.VoiceSpanish;
    case Language::Portuguese:
      return &row.VoicePortuguese;
    case Language::Russian:
      return &row.VoiceRussian;
    case Language::German:
      return &row.GermanVoice;
    case Language::French:
      return &row.FrenchVoice;
    case Language::Swedish:
      return &row.VoiceSwedish;
    case Language::Italian:
      return &row.VoiceItalian;
    case Language::Korean:
      return &row.VoiceKorean;
  }
  return nullptr;
}

namespace {

std::string_view NameOf(Language language) {
  const std::string_view name = engine::EnumName(language);
  return name.empty() ? std::string_view("Unknown") : name;
}

// One line is enough, even an empty one; the null test covers values outside the enumeration.
bool Translated(const TextDatabaseData& row, Language language) {
  const std::vector<std::string>* lines = TextDatabase::TextOf(row, language);
  return lines && !lines->empty();
}

void WarnUntranslated(const TextDatabaseData& row, Language language) {
  engine::log::Warning("No translation into : {} done textDatabaseEntry: {} will use English",
                       NameOf(language), row.FieldID);
}

}  // namespace

std::vector<std::string> TextDatabase::GetLocalizedText(std::string_view fieldID,
                                                        Language language) const {
  const TextDatabaseData* row = Find(fieldID);
  if (!row) {
    engine::log::Error("TextDatabse GetLocalizedText Error: Failed Fetching : {} Language: {}",
                       fieldID, NameOf(language));
    return {};
  }
  // English lines stay in place when the language has none of its own. A row without English lines
  // then yields an empty result, with the warning logged.
  std::vector<std::string> lines = row->English;
  if (Translated(*row, language)) {
    lines = *TextOf(*row, language);
  } else {
    WarnUntranslated(*row, language);
  }
  // Tags are expanded after the language is chosen, so fallback lines are covered too, and in the
  // copy, so the table keeps its tags.
  for (std::string& line : lines)
    if (std::optional<std::string> spaces = WhiteText(line)) line = std::move(*spaces);
  return lines;
}

std::vector<std::string> TextDatabase::GetLocalizedVoice(std::string_view fieldID) const {
  return GetLocalizedVoice(fieldID, LocalisationHelper::LanguagePreference());
}

// Voice follows text: without lines in the language the English clips are returned, even if the
// row names clips for it, so speech matches the English text shown.
std::vector<std::string> TextDatabase::GetLocalizedVoice(std::string_view fieldID,
                                                         Language language) const {
  const TextDatabaseData* row = Find(fieldID);
  if (!row) {
    engine::log::Error("TextDatabse GetLocalizedText Error: Failed Fetching : {} Language: {}",
                       fieldID, NameOf(language));
    return {};
  }
  if (!Translated(*row, language)) {
    WarnUntranslated(*row, language);
    return row->VoiceEnglish;
  }
  if (language == Language::English) return row->VoiceEnglish;
  // VoiceOf cannot be null here, as Translated has let through only languages that both switches
  // list.
  const std::vector<std::string>& voice = *VoiceOf(*row, language);
  // One real clip keeps the whole column, placeholders included: "#N/A", "clip_2" is returned as
  // it stands, while "#N/A", "" gives way to English.
  const bool real = std::any_of(voice.begin(), voice.end(), [](const std::string& clip) {
    return !clip.empty() && clip != kNoVoice;
  });
  return real ? voice : row->VoiceEnglish;
}

// Compares line counts only, not wording.
void TextDatabase::Verify() const {
  // English is missing because it is the yardstick. Each entry needs a case in TextOf, whose
  // result is dereferenced below.
  static constexpr Language kChecked[] = {
      Language::ChineseTraditional,
      Language::ChineseSimplified,
      Language::Japanese,
      Language::Korean,
      Language::Spanish,
      Language::Portuguese,
      Language::Russian,
      Language::German,
      Language::French,
      Language::Swedish,
      Language::Italian,
  };
  for (std::size_t index = 0; index < dataArray.size(); ++index) {
    const TextDatabaseData& row = dataArray[index];
    engine::log::Info("Start Verifying: {} at Index: {}", row.FieldID, index);
    for (Language language : kChecked) {
      if (!LocalisationHelper::IsLanguageSupported(language)) continue;
      const std::vector<std::string>& lines = *TextOf(row, language);
      if (lines.size() == row.English.size()) continue;
      // Other languages have no such flag, so a differing count there is always a warning.
      const bool verified =
          (language == Language::ChineseTraditional && row.ChineseTraditionalVerified) ||
          (language == Language::ChineseSimplified && row.ChineseSimplifiedVerified) ||
          (language == Language::Japanese && row.JapaneseVerified) ||
          (language == Language::Korean && row.KoreanVerified);
      const std::string_view name = NameOf(language);
      // The flag is tested before emptiness, so a verified language without lines is logged as
      // information.
      if (verified) {
        engine::log::Info(
            "Non matching line length verified for language: {} On field:{} RefNr: {}", name,
            row.FieldID, row.RefNr);
      } else if (lines.empty()) {
        engine::log::Warning("No translation for language: {} On field:{} RefNr: {}", name,
                             row.FieldID, row.RefNr);
      } else {
        engine::log::Warning(
            "Line Length not matching for language: {} On field: {} English Length: {} Localized: "
            "{} RefNr: {}",
            name, row.FieldID, row.English.size(), lines.size(), row.RefNr);
      }
    }
    engine::log::Info("Finished Verifying: {} at Index: {}", row.FieldID, index);
  }
}

}  // namespace game
