#pragma once

// What the layout of a label says about its text: where each character is printed, the boxes of a
// range of characters or of every place a piece of text is printed, how many lines it is printed
// on and how many characters the last one holds. Boxes are in the label's local space.

#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/bounds.h"

namespace engine {
class UILabel;
class UIPanel;
class Widget;
}  // namespace engine

namespace game {

/// One printed character, corner to corner in the label's local space.
struct CharacterPositionData {
  glm::vec3 bottomLeft{0};
  glm::vec3 topRight{0};

  glm::vec3 Center() const { return (bottomLeft + topRight) * 0.5f; }
  glm::vec3 Size() const { return topRight - bottomLeft; }
  engine::Bounds Bounds() const { return {Center(), Size() * 0.5f}; }
};

class UILabelExtensions {
 public:
  /// One record per printed character: spaces count, line breaks do not.
  static std::vector<CharacterPositionData> GetCharacterPositionDataForLabel(
      engine::UILabel& label);
  /// The boxes of `length` characters from `startIndex`; none, with an error logged, for a range
  /// that is empty or reaches past the last character.
  static std::optional<std::vector<engine::Bounds>> GetCharacterBounds(engine::UILabel& label,
                                                                       int startIndex, int length);
  static std::optional<std::vector<engine::Bounds>> GetCharacterBounds(engine::UILabel& label);
  /// The box round every printed character, in x and y (z 0); an empty box for an empty text.
  static engine::Bounds GetTextBounds(engine::UILabel& label);
  static std::optional<engine::Bounds> GetBoundsOfCharacterIndexRange(engine::UILabel& label,
                                                                      int startIndex, int length);
  /// One box per place the piece is printed, in the order of the text.
  static std::vector<engine::Bounds> GetSubStringBounds(engine::UILabel& label,
                                                        std::string_view subString);
  /// 0 for an empty text.
  static int CurrentLineCount(engine::UILabel& label);
  /// Characters of the last printed line; 0 for an empty text.
  static int CharacterCountForLastLine(engine::UILabel& label);
  /// The box, in the panel's local space, round the four corners of a widget.
  static engine::Bounds GetContentRectBounds(const engine::Widget& rect,
                                             const engine::UIPanel& panel);
  /// Shows the label's box, each character's box and the box round them all, for a developer.
  static void DebugDrawBounds(engine::UILabel& label);
};

}  // namespace game
