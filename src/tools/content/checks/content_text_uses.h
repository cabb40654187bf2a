#pragma once

// The texts and voice-overs that the game asks the text database for: the keys written in
// scenes, templates and data assets, the keys that the game builds from its own data (level
// names, achievements, languages, quality levels, control schemes, sign-in texts), and the
// voice-overs that scenes name beside their lines. The content check holds each one against the
// database and the sounds.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

namespace game {

struct ContentTextUse {
  std::string name;   ///< A text key or a voice-over's audio item.
  std::string where;  ///< "file:line" in the content, or what in the game asks for it.
};

class ContentTextUses {
 public:
  /// Reads every scene, template and data asset under the content folder, except the text
  /// database itself.
  static ContentTextUses InContent(const std::filesystem::path& contentFolder);
  /// The keys the game builds from the data of the library and from its own tables.
  static std::vector<ContentTextUse> BuiltByTheGame(engine::ContentLibrary& library);

  std::vector<ContentTextUse> keys;    ///< Every `FieldID` and `fieldID`.
  std::vector<ContentTextUse> voices;  ///< The names of in-scene lines' `voiceOverToText`.
};

}  // namespace game
