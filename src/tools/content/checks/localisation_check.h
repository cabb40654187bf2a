#pragma once

// The content check's rules for texts and voices, run by `vantorr-content check` after the
// engine's own:
//
//   - every text key that content or the game asks for has a row in the text database;
//   - every row has its lines in each supported language, as many as the English ones unless
//     the row says the difference is intended, and no two rows share a key;
//   - the fonts of each language (the GUI's font loader and the templates under Fonts/) have a
//     glyph for every character of that language's texts, upper-cased ones included;
//   - every voice-over that a row or a scene names is an audio item whose clip exists.
//   - every line said on the radio (a row of the Radio, Dispatcher, Captain, Pirates or Pilot
//     category) names a voice-over for each of its English lines, or "#N/A" for none.
//
// Each error names the file and line of the row or the use, as the engine's errors do.

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

namespace game {

class LocalisationCheck {
 public:
  static std::vector<std::string> Run(engine::ContentLibrary& library);
};

}  // namespace game
