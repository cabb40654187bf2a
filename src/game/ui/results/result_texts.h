#pragma once

// The texts of the result screens: the first line of a text database entry, or, while the game
// systems are not up (a screen laid out on its own), an English stand-in.

#include <string>

namespace engine {
class Component;
}

namespace game {

class ResultTexts {
 public:
  static std::string Line(const char* fieldID, const char* standIn);
  /// Writes the label on the component's object, when the text changed.
  static void SetLabel(engine::Component& component, const std::string& text);
};

}  // namespace game
