/*
 * Describes a text row's fields to the engine by name and gives the row a short form for messages.
 * The rows are the elements of TextDatabase's dataArray, whose look-ups read the language columns
 * listed here.
 */
#include "game/core/text/text_database_data.h"

#include <fmt/format.h>

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

// Leaves the lines out to stay short: row 12 with the id "menu_start" gives "RefNr: 12 FieldID:
// menu_start".
std::string TextDatabaseData::ToString() const {
  return fmt::format("RefNr: {} FieldID: {}", RefNr, FieldID);
}

// The field names are separate strings, so renaming a member does not rename its field. A new
// language needs its columns in the struct and here, and a case in both TextOf and VoiceOf. Note
// that French and German put "Voice" at the end of the name, the others at the front.
void TextDatabaseData::Describe(engine::Type<TextDatabaseData>& type) {
  using T = TextDatabaseData;
  type.Field("RefNr", &T::RefNr)
      .Field("FieldID", &T::FieldID, "the key that texts are looked up by")
      .Field("Category", &T::Category)
      .Field("Place", &T::Place)
      .Field("EnglishVerified", &T::EnglishVerified)
      .Field("English", &T::English, "one element per line")
      .Field("VoiceEnglish", &T::VoiceEnglish, "voice clip names, one per line; #N/A for none")
      .Field("ChineseTraditionalVerified", &T::ChineseTraditionalVerified)
      .Field("ChineseTraditional", &T::ChineseTraditional)
      .Field("VoiceChineseTraditional", &T::VoiceChineseTraditional)
      .Field("ChineseSimplifiedVerified", &T::ChineseSimplifiedVerified)
      .Field("ChineseSimplified", &T::ChineseSimplified)
      .Field("VoiceChineseSimplified", &T::VoiceChineseSimplified)
      .Field("French", &T::French)
      .Field("FrenchVoice", &T::FrenchVoice)
      .Field("German", &T::German)
      .Field("GermanVoice", &T::GermanVoice)
      .Field("JapaneseVerified", &T::JapaneseVerified)
      .Field("Japanese", &T::Japanese)
      .Field("VoiceJapanese", &T::VoiceJapanese)
      .Field("KoreanVerified", &T::KoreanVerified)
      .Field("Korean", &T::Korean)
      .Field("VoiceKorean", &T::VoiceKorean)
      .Field("Portuguese", &T::Portuguese)
      .Field("VoicePortuguese", &T::VoicePortuguese)
      .Field("Russian", &T::Russian)
      .Field("VoiceRussian", &T::VoiceRussian)
      .Field("Spanish", &T::Spanish)
      .Field("VoiceSpanish", &T::VoiceSpanish)
      .Field("Swedish", &T::Swedish)
      .Field("VoiceSwedish", &T::VoiceSwedish)
      .Field("Italian", &T::Italian)
      .Field("VoiceItalian", &T::VoiceItalian);
}
REGISTER_RECORD(TextDatabaseData);

}  // namespace game
