#pragma once

// What the layout of a label says about its text: how many lines it is printed on, and how many
// characters the last one holds.

namespace engine {
class UILabel;
}

namespace game {

class UILabelExtensions {
 public:
  /// 0 for an empty text.
  static int CurrentLineCount(engine::UILabel& label);
  /// Characters of the last printed line; 0 for an empty text.
  static int CharacterCountForLastLine(engine::UILabel& label);
};

}  // namespace game
