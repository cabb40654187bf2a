#pragma once

// One row of the text database: a text item keyed by its field id, with its lines and the names
// of its voice clips in every language. A language without a translation has no lines; some
// languages carry a flag saying that a line count unlike the English one is intended.

#include <string>
#include <vector>

#include "engine/scene/type.h"

namespace game {

struct TextDatabaseData {
  int RefNr = 0;
  std::string FieldID;
  std::string Category;  ///< Authoring note.
  std::string Place;     ///< Authoring note.
  bool EnglishVerified = false;
  std::vector<std::string> English;
  std::vector<std::string> VoiceEnglish;
  bool ChineseTraditionalVerified = false;
  std::vector<std::string> ChineseTraditional;
  std::vector<std::string> VoiceChineseTraditional;
  bool ChineseSimplifiedVerified = false;
  std::vector<std::string> ChineseSimplified;
  std::vector<std::string> VoiceChineseSimplified;
  std::vector<std::string> French;
  std::vector<std::string> FrenchVoice;
  std::vector<std::string> German;
  std::vector<std::string> GermanVoice;
  bool JapaneseVerified = false;
  std::vector<std::string> Japanese;
  std::vector<std::string> VoiceJapanese;
  bool KoreanVerified = false;
  std::vector<std::string> Korean;
  std::vector<std::string> VoiceKorean;
  std::vector<std::string> Portuguese;
  std::vector<std::string> VoicePortuguese;
  std::vector<std::string> Russian;
  std::vector<std::string> VoiceRussian;
  std::vector<std::string> Spanish;
  std::vector<std::string> VoiceSpanish;
  std::vector<std::string> Swedish;
  std::vector<std::string> VoiceSwedish;
  std::vector<std::string> Italian;
  std::vector<std::string> VoiceItalian;

  std::string ToString() const;

  static void Describe(engine::Type<TextDatabaseData>& type);
};

}  // namespace game
