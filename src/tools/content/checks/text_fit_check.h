#pragma once

// The content check's rule for how texts fit their labels, run by `vantorr-content check`: every
// label of a scene or template that takes its text from the text database, and every label that
// the game fills with an achievement's title or description, is laid out with each of its texts
// in each supported language, in that language's fonts, exactly as the game lays it out.
// It is an error when
//
//   - a label that clips its text (ClampContent) has lines or letters beyond its box, which would
//     not be drawn;
//   - a label that shrinks its text to fit has to make it smaller than can be read in the
//     smallest window the game supports (800x600).
//
// Each error names the file of the label, its path and the language, and what it takes.

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

namespace game {

class TextFitCheck {
 public:
  /// The smallest letters, in pixels of the font's size, that a text may shrink to in an
  /// 800x600 window.
  static constexpr float kSmallestPixels = 11;

  static std::vector<std::string> Run(engine::ContentLibrary& library);
};

}  // namespace game
