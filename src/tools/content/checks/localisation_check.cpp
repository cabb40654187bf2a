/*
 * Checks the game's texts and returns one message for each problem found. Run loads the database
 * with the place of each row, then holds the used keys, the rows, the glyphs, the voice-overs and
 * the labels of templates and scenes against it; without a database it stops at once. All the
 * steps append to one list of errors and carry on after a finding, so a single run shows
 * everything. The file registers Run with the content tool through a global at its end.
 */
#include "tools/content/checks/localisation_check.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/audio/audio_item_table.h"
#include "engine/content/content_library.h"
#include "engine/content/content_parser.h"
#include "engine/content/content_tool.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/enum.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_label.h"
#include "game/core/config/ql_config.h"
#include "game/core/text/language.h"
#include "game/core/text/text_database.h"
#include "game/ui/fonts/ui_font.h"
#include "game/ui/labels/assign_text_database_text_to_label.h"
#include "tools/content/checks/content_text_uses.h"
#include "tools/content/checks/font_coverage.h"
#include "tools/content/checks/language_font_table.h"

namespace game {

namespace {

// The same asset twice: as the library's path for loading, and as the file under the content
// folder for parsing and for messages.
constexpr const char* kDatabasePath = "TextDatabase";
constexpr const char* kDatabaseFile = "data/TextDatabase.yaml";
// Stands in a voice field for a line that is meant to be silent; CheckVoice accepts it without
// looking for an audio item.
constexpr const char* kNoVoice = "#N/A";
// A row of this prefix names a language in that language, and is drawn with its fonts.
constexpr std::string_view kLanguageNamePrefix = "Language_";

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The database with "file:line" of each row, by its place in the table.
struct Table {
  std::shared_ptr<TextDatabase> database;
  std::vector<std::string> rowWhere;

  // LoadTable adds one place for each row, so any index into dataArray is valid here.
  const std::string& Where(std::size_t row) const { return rowWhere[row]; }
};

// Loads the asset for its values, then parses the same file again only to learn where each row
// stands.
Table LoadTable(engine::ContentLibrary& library, std::vector<std::string>& errors) {
  Table table;
  std::string error;
  table.database =
      std::dynamic_pointer_cast<TextDatabase>(engine::DataAssets::Load(kDatabasePath, error));
  if (!table.database) {
    // A table that does not load is named by the engine's check; a missing one only here.
    if (error.empty())
      errors.push_back(fmt::format("{}: there is no text database", kDatabaseFile));
    // The database is null here, and Run tests for that before any other step uses the table.
    return table;
  }
  std::string parseError;
  std::optional<engine::ContentNode> root = engine::ContentParser::Parse(
      ReadFile(library.folder() / kDatabaseFile), kDatabaseFile, parseError);
  const engine::ContentNode* rows = root && root->IsMap() ? root->Find("dataArray") : nullptr;
  // Rows are matched by index. If the file cannot be parsed again, or has fewer rows than the
  // asset, the bare file name stands in for "file:line".
  for (std::size_t i = 0; i < table.database->dataArray.size(); ++i)
    table.rowWhere.push_back(rows && i < rows->items.size() ? rows->items[i].Where()
                                                            : std::string(kDatabaseFile));
  return table;
}

// Tells whether a translation carries its verified flag, which lets its number of lines differ
// from the English. A language without a case here counts as unverified.
bool IsVerified(const TextDatabaseData& row, Language language) {
  switch (language) {
    case Language::English:
      return row.EnglishVerified;
    case Language::ChineseTraditional:
      return row.ChineseTraditionalVerified;
    case Language::ChineseSimplified:
      return row.ChineseSimplifiedVerified;
    case Language::Japanese:
      return row.JapaneseVerified;
    case Language::Korean:
      return row.KoreanVerified;
    default:
      return false;
  }
}

void CheckKeys(const Table& table, const std::vector<ContentTextUse>& uses,
               std::vector<std::string>& errors) {
  // The list of known keys serves only the spelling suggestion; whether a key exists is decided by
  // Find.
  std::vector<std::string> known;
  for (const TextDatabaseData& row : table.database->dataArray) known.push_back(row.FieldID);
  for (const ContentTextUse& use : uses)
    if (!table.database->Find(use.name))
      errors.push_back(fmt::format("{}: no text '{}' in the text database{}", use.where, use.name,
                                   engine::DidYouMean(use.name, known)));
}

void CheckRows(const Table& table, std::vector<std::string>& errors) {
  // Maps each key to the index of its first row, so that a duplicate can point back to it.
  std::map<std::string, std::size_t> first;
  const std::vector<TextDatabaseData>& rows = table.database->dataArray;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TextDatabaseData& row = rows[i];
    auto [seen, isNew] = first.emplace(row.FieldID, i);
    if (!isNew) {
      errors.push_back(
          fmt::format("{}: the key '{}' is already the row's at {}; only that row is used",
                      table.Where(i), row.FieldID, table.Where(seen->second)));
      // A duplicate is not checked further, as its texts are not the ones used.
      continue;
    }
    if (row.English.empty()) {
      errors.push_back(fmt::format("{}: '{}' has no English text", table.Where(i), row.FieldID));
      // Without English there is nothing to compare the translations with, so one message stands
      // for the whole row.
      continue;
    }
    for (Language language : QLConfig::SupportedLanguages()) {
      const std::vector<std::string>& lines = *TextDatabase::TextOf(row, language);
      if (lines.empty()) {
        errors.push_back(fmt::format("{}: '{}' has no {} text", table.Where(i), row.FieldID,
                                     engine::EnumName(language)));
      } else if (lines.size() != row.English.size() && !IsVerified(row, language)) {
        errors.push_back(fmt::format("{}: '{}' has {} lines in English but {} in {}",
                                     table.Where(i), row.FieldID, row.English.size(), lines.size(),
                                     engine::EnumName(language)));
      }
    }
  }
}

// The regular and bold font files of one language, with the templates they come from.
struct LanguageFonts {
  // Each pair holds the template's name and its opened font; the pointer is null when there is no
  // such template.
  std::vector<std::pair<std::string, std::shared_ptr<FontCoverage>>> fonts;
};

// Opens fonts on demand and keeps them for the whole glyph check. There are two caches, one by
// language and one by template name, so languages that share a font open its file once and a
// broken font is reported once.
class Fonts {
 public:
  Fonts(engine::ContentLibrary& library, std::vector<std::string>& errors)
      : library_(library), errors_(errors), table_(library) {}

  // The reference stays valid while other languages are added, because a std::map does not move
  // its elements.
  const LanguageFonts& Of(Language language) {
    auto [slot, isNew] = languages_.try_emplace(language);
    if (isNew) {
      slot->second.fonts.push_back(Open(table_.Regular(language)));
      slot->second.fonts.push_back(Open(table_.Bold(language)));
    }
    return slot->second;
  }

 private:
  std::pair<std::string, std::shared_ptr<FontCoverage>> Open(const std::string& name) {
    // The slot is made before loading, so a failed font leaves a null entry that stops a second
    // attempt and a second message.
    auto [slot, isNew] = files_.try_emplace(name);
    if (isNew) {
      const std::string where =
          fmt::format("templates/{}{}.yaml", LanguageFontTable::kFontFolder, name);
      engine::SceneObject* font = library_.LoadTemplate(LanguageFontTable::kFontFolder + name);
      UIFont* file = font ? font->GetComponent<UIFont>() : nullptr;
      if (!file) {
        errors_.push_back(fmt::format("{}: there is no font template '{}'", where, name));
      } else {
        slot->second = std::make_shared<FontCoverage>(file->file);
        // A file that cannot be read still keeps its FontCoverage; CheckGlyphs therefore tests
        // opened() as well as null.
        if (!slot->second->opened())
          errors_.push_back(
              fmt::format("{}: the font file '{}' cannot be read", where, file->file));
      }
    }
    return {name, slot->second};
  }

  engine::ContentLibrary& library_;
  std::vector<std::string>& errors_;
  LanguageFontTable table_;
  std::map<Language, LanguageFonts> languages_;
  std::map<std::string, std::shared_ptr<FontCoverage>> files_;
};

// Control characters, the space, the no-break space (U+00A0) and the ideographic space (U+3000)
// draw nothing, so a font may lack them.
bool NeedsNoGlyph(char32_t character) {
  return character < 0x20 || character == ' ' || character == 0xA0 || character == 0x3000;
}

// The language whose fonts draw a row in `language`: a language's own name is written in it.
Language DrawnIn(const TextDatabaseData& row, Language language) {
  // The English column of "Language_Japanese" is checked with the Japanese fonts. When the rest of
  // the key names no known language, the column's own language is kept.
  std::string_view id = row.FieldID;
  if (!id.starts_with(kLanguageNamePrefix)) return language;
  std::optional<Language> named =
      engine::ParseEnum<Language>(id.substr(kLanguageNamePrefix.size()));
  return named ? *named : language;
}

std::string CharacterName(char32_t character) {
  std::string text;
  engine::TextLayout::Encode(character, text);
  // The code has at least four hexadecimal digits, so é reads "'é' (U+00E9)"; the code still
  // identifies a character that the terminal cannot show.
  return fmt::format("'{}' (U+{:04X})", text, static_cast<std::uint32_t>(character));
}

// For each row and supported language, gathers the characters shown and looks each one up in the
// regular and the bold font of the language that draws them.
void CheckGlyphs(engine::ContentLibrary& library, const Table& table,
                 std::vector<std::string>& errors) {
  Fonts fonts(library, errors);
  const std::vector<TextDatabaseData>& rows = table.database->dataArray;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (Language language : QLConfig::SupportedLanguages()) {
      // A copy, because the next line may replace it with the English lines.
      std::vector<std::string> lines = *TextDatabase::TextOf(rows[i], language);
      if (lines.empty()) lines = rows[i].English;  // what the player sees without a translation
      std::vector<char32_t> characters;
      for (const std::string& line : lines) {
        engine::TextLayout::Decode(line, characters);
        // Capitals are tested beside the text as written, so a font that has "a" but lacks "A" is
        // reported even if the row holds only the small letter.
        engine::TextLayout::Decode(engine::TextLayout::UpperCase(line), characters);
      }
      // Limits messages to one for each font and character within this row and language. A letter
      // used five times is named once, and so is one missing from a font that serves as both
      // regular and bold.
      std::set<std::pair<std::string, char32_t>> reported;
      for (const auto& [name, font] : fonts.Of(DrawnIn(rows[i], language)).fonts) {
        if (!font || !font->opened()) continue;  // named once, where the font is chosen
        for (char32_t character : characters)
          if (!NeedsNoGlyph(character) && !font->Has(character) &&
              reported.emplace(name, character).second)
            errors.push_back(fmt::format("{}: '{}' in {}: the font {} has no {}", table.Where(i),
                                         rows[i].FieldID, engine::EnumName(language), name,
                                         CharacterName(character)));
      }
    }
  }
}

// Audio item name -> its clip's path under sounds/.
std::map<std::string, std::string> AudioItems(engine::ContentLibrary& library) {
  // Gathers the items of every audio table in the library. When two items share a name, emplace
  // keeps the first one met.
  std::map<std::string, std::string> items;
  for (const std::string& path : library.DataPaths()) {
    std::string error;
    auto table =
        std::dynamic_pointer_cast<engine::AudioItemTable>(engine::DataAssets::Load(path, error));
    // Data assets of other types are passed over here.
    if (!table) continue;
    for (const engine::AudioItem& item : table->items) items.emplace(item.name, item.clip.path());
  }
  return items;
}

// Follows a voice-over in two steps, from name to audio item and from item to clip file, and
// reports the first step that fails. An item with the clip path "radio/a" needs the file
// sounds/radio/a.ogg.
void CheckVoice(engine::ContentLibrary& library, const std::map<std::string, std::string>& items,
                const std::string& voice, const std::string& where,
                std::vector<std::string>& errors) {
  if (voice.empty() || voice == kNoVoice) return;
  auto item = items.find(voice);
  if (item == items.end()) {
    errors.push_back(fmt::format("{}: the voice-over '{}' is no audio item", where, voice));
    return;
  }
  std::error_code error;
  const std::string clip = fmt::format("sounds/{}.ogg", item->second);
  // With the error code, a path that cannot be examined counts as missing instead of throwing.
  if (!std::filesystem::is_regular_file(library.folder() / clip, error))
    errors.push_back(
        fmt::format("{}: the voice-over '{}' has no clip: {} is missing", where, voice, clip));
}

// A line said on the radio is heard: each of its English lines names a voice-over, or "#N/A"
// where it is meant to go unspoken.
void CheckSpoken(const TextDatabaseData& row, const std::string& where,
                 std::vector<std::string>& errors) {
  static const std::set<std::string, std::less<>> kSpeakers = {"Radio", "Dispatcher", "Captain",
                                                               "Pirates", "Pilot"};
  // The category decides whether a row is spoken; rows of any other category may go without
  // voices.
  if (!kSpeakers.contains(row.Category)) return;
  for (std::size_t line = 0; line < row.English.size(); ++line)
    if (line >= row.VoiceEnglish.size() || row.VoiceEnglish[line].empty())
      errors.push_back(fmt::format("{}: the radio line '{}' has no voice-over for its line {}",
                                   where, row.FieldID, line + 1));
}

void CheckVoices(engine::ContentLibrary& library, const Table& table,
                 const std::vector<ContentTextUse>& sceneVoices, std::vector<std::string>& errors) {
  const std::map<std::string, std::string> items = AudioItems(library);
  const std::vector<TextDatabaseData>& rows = table.database->dataArray;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    CheckSpoken(rows[i], table.Where(i), errors);
    // Languages may name the same recording; each name is checked once for a row, but again for
    // another row, so that every place is reported.
    std::set<std::string> named;
    for (Language language : QLConfig::SupportedLanguages())
      for (const std::string& voice : *TextDatabase::VoiceOf(rows[i], language))
        if (named.insert(voice).second) CheckVoice(library, items, voice, table.Where(i), errors);
  }
  // Voices named in scenes are held to the same rule as those of the database, with their own
  // place in the content.
  for (const ContentTextUse& use : sceneVoices)
    CheckVoice(library, items, use.name, use.where, errors);
}

// Objects that only development and tester builds show, with everything below them: their
// tools speak to the team, in its language.
constexpr std::string_view kTeamOnly[] = {"AlphaOnlyGameObject", "DevLaunchOptions",
                                          "FeedbackButton", "FeedbackForm"};

// Compares the registered type name, so a component can be recognised without its class being
// included here. The match is exact and looks at this object alone, not at its children.
bool HasComponentNamed(const engine::SceneObject& object, std::string_view name) {
  for (const engine::Component* component : object.components())
    if (component->type().name == name) return true;
  return false;
}

bool IsTeamOnly(const engine::SceneObject& object) {
  for (std::string_view name : kTeamOnly)
    if (HasComponentNamed(object, name)) return true;
  return false;
}

// A word of two letters or more is read; a lone letter beside digits ("2x") or a sprite tag's
// letter is a sign, the same in every language.
bool HasAWord(std::string_view text) {
  std::vector<char32_t> characters;
  engine::TextLayout::Decode(std::string(text), characters);
  // Counts letters in a row. "2x" reaches 1 and is no word, "OK" reaches 2 and is one, and "A1B"
  // falls back to 0 at the digit. Characters from U+00C0 up count as letters, so two Chinese
  // characters make a word too.
  int run = 0;
  for (char32_t character : characters) {
    const bool letter = (character >= 'A' && character <= 'Z') ||
                        (character >= 'a' && character <= 'z') || character >= 0xC0;
    run = letter ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

// A label that shows a text of its own shows it in every language alike. It takes its text from
// the database, or is left empty for the component that fills it in code.
void CheckLabelsBelow(const engine::SceneObject& object, const std::string& path,
                      const std::string& where, std::vector<std::string>& errors) {
  // Returning before the children are visited is what leaves out the whole branch below a
  // team-only object.
  if (IsTeamOnly(object)) return;
  // Builds the path from the root as it descends, such as "Menu/Panel/Title", so a message leads
  // to the exact label.
  const std::string here = path.empty() ? object.name() : path + "/" + object.name();
  if (const auto* label = object.GetComponent<engine::UILabel>()) {
    const auto* assign = object.GetComponent<AssignTextDatabaseTextToLabel>();
    // An assigning component with an empty fieldID does not count as a source of text, so the
    // label's own words are still reported.
    const bool fromTheDatabase =
        (assign && !assign->fieldID.empty()) || HasComponentNamed(object, "AssignTextDataBaseText");
    if (HasAWord(label->text()) && !fromTheDatabase)
      errors.push_back(fmt::format(
          "{}: the label {} shows \"{}\" in every language: give it a text of the database "
          "(AssignTextDatabaseTextToLabel), or leave it empty for the game to fill",
          where, here, label->text()));
  }
  for (const engine::SceneObject* child : object.children())
    CheckLabelsBelow(*child, here, where, errors);
}

// Checks the templates by themselves and then every scene of the build list, built in memory for
// the purpose.
void CheckLabels(engine::ContentLibrary& library, std::vector<std::string>& errors) {
  for (const std::string& path : library.TemplatePaths())
    if (const engine::SceneObject* root = library.LoadTemplate(path))
      CheckLabelsBelow(*root, "", fmt::format("templates/{}.yaml", path), errors);
  for (const std::string& name : library.BuildList()) {
    engine::Scene scene(name, -1);
    // Declared after the scene, so the objects are destroyed before the scene they were built for.
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    if (!library.Build(name, scene, roots)) continue;  // named by the engine's own check
    for (const std::unique_ptr<engine::SceneObject>& root : roots)
      CheckLabelsBelow(*root, "", fmt::format("scenes/{}.yaml", name), errors);
  }
}

}  // namespace

std::vector<std::string> LocalisationCheck::Run(engine::ContentLibrary& library) {
  std::vector<std::string> errors;
  Table table = LoadTable(library, errors);
  // Every later step reads the database, so only the loading errors can be returned here.
  if (!table.database) return errors;
  // Gathered once: the keys are used right below and the voices by CheckVoices.
  ContentTextUses uses = ContentTextUses::InContent(library.folder());
  CheckKeys(table, uses.keys, errors);
  CheckKeys(table, ContentTextUses::BuiltByTheGame(library), errors);
  CheckRows(table, errors);
  CheckGlyphs(library, table, errors);
  CheckVoices(library, table, uses.voices, errors);
  CheckLabels(library, errors);
  return errors;
}

namespace {
// The global exists for its side effect: initialising it adds the check, and the comma expression
// then supplies the value true.
[[maybe_unused]] const bool kRegistered =
    (engine::ContentTool::AddCheck(&LocalisationCheck::Run), true);
}

}  // namespace game
