/*
 * Collects the text keys and voice-over names that the localisation check compares with the
 * database. InContent parses the YAML files of three content folders and walks each tree, sorting
 * what it finds into keys and voices, each with its place. BuiltByTheGame goes the other way: it
 * puts together the keys that code forms from level, achievement, language, quality, control
 * scheme and platform data, so its keys must be formed just as the game forms them.
 */
#include "tools/content/checks/content_text_uses.h"

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/content/content_library.h"
#include "engine/content/content_parser.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/enum.h"
#include "game/core/config/platform.h"
#include "game/core/config/ql_config.h"
#include "game/core/config/resource_keys.h"
#include "game/core/levels/level_stack_object.h"
#include "game/core/text/language.h"
#include "game/player/schemes/control_scheme.h"
#include "game/progress/achievements.h"

namespace game {

namespace {

// A file that cannot be opened gives an empty string rather than an error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Recognises the database by the scalar `type` at the root, not by its file name. Its rows carry
// `FieldID` too, so walking it would count every row as a use of itself.
bool IsTextDatabase(const engine::ContentNode& root) {
  const engine::ContentNode* type = root.IsMap() ? root.Find("type") : nullptr;
  return type && type->IsScalar() && type->scalar == "TextDatabase";
}

// Empty values are no use of a text, and a list or map under a key's name is passed over.
void Add(std::vector<ContentTextUse>& uses, const engine::ContentNode& value) {
  if (value.IsScalar() && !value.scalar.empty()) uses.push_back({value.scalar, value.Where()});
}

// A text entry's `FieldID` and the `fieldID` of a label or an in-game text are keys of the
// database wherever they stand.
void Walk(const engine::ContentNode& node, ContentTextUses& uses) {
  // Goes down through lists and maps alike, so a key is found at any depth; a scalar reached here
  // ends the descent.
  if (node.IsList()) {
    for (const engine::ContentNode& item : node.items) Walk(item, uses);
    return;
  }
  if (!node.IsMap()) return;
  for (const auto& [key, value] : node.entries) {
    if (key == "FieldID" || key == "fieldID") {
      // The value of a key field is taken as it is and not walked further.
      Add(uses.keys, value);
    } else if (key == "voiceOverToText" && value.IsList()) {
      // Only the list form is read as voices; anything else under this name is walked like an
      // ordinary value.
      for (const engine::ContentNode& voice : value.items) Add(uses.voices, voice);
    } else {
      Walk(value, uses);
    }
  }
}

}  // namespace

ContentTextUses ContentTextUses::InContent(const std::filesystem::path& contentFolder) {
  ContentTextUses uses;
  for (const char* category : {"scenes", "templates", "data"}) {
    const std::filesystem::path folder = contentFolder / category;
    std::error_code error;
    // A category without a folder is skipped, and the error code keeps the test from throwing.
    if (!std::filesystem::is_directory(folder, error)) continue;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
      if (entry.is_regular_file() && entry.path().extension() == ".yaml")
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same order of messages on every machine
    for (const std::filesystem::path& file : files) {
      // The name is relative to the content folder with forward slashes, such as "data/x.yaml",
      // and it is what the messages show as the place.
      const std::string name = file.lexically_relative(contentFolder).generic_string();
      std::string parseError;  // the engine's own check reports files that do not parse
      std::optional<engine::ContentNode> root =
          engine::ContentParser::Parse(ReadFile(file), name, parseError);
      if (root && !IsTextDatabase(*root)) Walk(*root, uses);
    }
  }
  return uses;
}

std::vector<ContentTextUse> ContentTextUses::BuiltByTheGame(engine::ContentLibrary& library) {
  std::vector<ContentTextUse> keys;
  for (const std::string& path : library.DataPaths()) {
    std::string error;
    auto levels =
        std::dynamic_pointer_cast<LevelStackObject>(engine::DataAssets::Load(path, error));
    // The cast leaves null for every data asset of another type, as well as for one that did not
    // load.
    if (!levels) continue;
    // A level whose levelID is "7" asks for "LevelName_7".
    for (const LevelDefinition& level : levels->levels)
      keys.push_back({"LevelName_" + level.levelID,
                      fmt::format("data/{}.yaml: the name of level {}", path, level.levelID)});
  }

  Achievements achievements;
  achievements.CreateAchivevmentDefinitions();
  // Three keys for each achievement, formed by the same GenerateKey that belongs to the game's
  // class.
  for (const AchievementDefinition& achievement : achievements.achievementsDefinitions)
    for (const char* field : {"Title", "PreEarnedDescription", "EarnedDescription"})
      keys.push_back({Achievements::GenerateKey(achievement.shortID, field),
                      fmt::format("the achievement {}", achievement.shortID)});

  // These keys, such as "Language_English", are the rows whose names the glyph check draws in the
  // named language's own fonts.
  for (Language language : QLConfig::SupportedLanguages())
    keys.push_back(
        {fmt::format("Language_{}", engine::EnumName(language)), "the language options"});
  // The key ends in the level's index, counted from 0, not in its name; three levels ask for the
  // endings 0, 1 and 2.
  for (std::size_t index = 0; index < QLConfig::QualityLevelNames().size(); ++index)
    keys.push_back(
        {fmt::format("{}{}", ResourceKeys::Text::QualityLevelText, index), "the quality options"});
  // Scheme and platform keys follow the names in the enum tables, so a new enum value asks for a
  // new text here without further code.
  for (const std::string& scheme : engine::EnumTableOf<ControlSchemeID>().names)
    keys.push_back({"ControlScheme_DisplayName_" + scheme, "the control schemes"});
  for (const std::string& platform : engine::EnumTableOf<QLSocialPlatform>().names)
    keys.push_back({fmt::format("{}{}", ResourceKeys::Text::SocialPlatformLoginText, platform),
                    "the sign-in texts"});
  keys.push_back({"SocialPlatform_Android_DisplayName", "the sign-in texts"});
  keys.push_back({std::string(ResourceKeys::Text::Level_PlayerObjectives_Primary_CategoryHeader),
                  "the objectives' headings"});
  keys.push_back({std::string(ResourceKeys::Text::Level_PlayerObjectives_Bonus_CategoryHeader),
                  "the objectives' headings"});
  return keys;
}

}  // namespace game
