/*
 * Turns a label's laid-out character boxes into bounds for single characters, ranges and found
 * substrings, and counts lines and characters in its processed text. The range functions build on
 * GetCharacterPositionDataForLabel, whose index counts printed characters, not bytes. Text
 * positions therefore have to be converted with line endings removed and UTF-8 sequences counted
 * once. A range that does not fit the layout gives no value, which callers have to check.
 */
#include "game/ui/labels/ui_label_extensions.h"

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/extensions/bounds_utility.h"
#include "game/core/extensions/string_extensions.h"

namespace game {

namespace {

constexpr float kDebugSeconds = 0.1f;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Masking with 0xC0 singles
// them out: "é" is C3 A9, where C3 counts and A9 does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int Characters(std::string_view text) {
  int count = 0;
  for (char byte : text)
    if (StartsCharacter(byte)) ++count;
  return count;
}

// A box of the label's space drawn where it is in the world.
void DrawLocalBox(const engine::SceneObject& label, const engine::Bounds& box, engine::Color colour,
                  float seconds) {
  // Starts as a single point and grows by the other corner, so the box stays well formed even
  // where the transform turns an axis round.
  engine::Bounds world =
      engine::Bounds::FromMinMax(label.TransformPoint(box.min()), label.TransformPoint(box.min()));
  world.Encapsulate(label.TransformPoint(box.max()));
  engine::DebugLines::Box(world, colour, seconds);
}

}  // namespace

std::vector<CharacterPositionData> UILabelExtensions::GetCharacterPositionDataForLabel(
    engine::UILabel& label) {
  std::vector<CharacterPositionData> characters;
  for (const engine::CharacterBox& box : label.characterBoxes())
    characters.push_back({glm::vec3(box.bottomLeft, 0), glm::vec3(box.topRight, 0)});
  return characters;
}

std::optional<std::vector<engine::Bounds>> UILabelExtensions::GetCharacterBounds(
    engine::UILabel& label, int startIndex, int length) {
  const std::vector<CharacterPositionData> characters = GetCharacterPositionDataForLabel(label);
  const int count = static_cast<int>(characters.size());
  // The range may end exactly at the last character: with 5 characters, start 3 and length 2 pass,
  // while start 4 and length 2 are refused.
  if (length == 0 || startIndex < 0 || length < 0 || startIndex + length > count) {
    engine::log::Error("GetCharacterBounds, Error Cant get character{}{} of: {}", startIndex,
                       length, count);
    return std::nullopt;
  }
  // Our label lays each character out where it is printed, aligned and hung from its pivot
  // already, so the boxes need no shift onto the label's rectangle.
  std::vector<engine::Bounds> boxes;
  for (int i = startIndex; i < startIndex + length; ++i)
    boxes.push_back(characters[static_cast<std::size_t>(i)].Bounds());
  return boxes;
}

std::optional<std::vector<engine::Bounds>> UILabelExtensions::GetCharacterBounds(
    engine::UILabel& label) {
  // The count comes from the text and not from the layout, so an empty label, or one whose size
  // cuts characters off, takes the error path and gives no value.
  return GetCharacterBounds(label, 0,
                            Characters(StringExtensions::RemoveLineEndings(label.text())));
}

engine::Bounds UILabelExtensions::GetTextBounds(engine::UILabel& label) {
  std::vector<engine::Bounds> boxes;
  for (const CharacterPositionData& character : GetCharacterPositionDataForLabel(label))
    boxes.push_back(character.Bounds());
  // An empty label gets a default box, so the encapsulating helper is never called here with an
  // empty list.
  return boxes.empty() ? engine::Bounds{} : BoundsUtility::CreateEncapsulatingBounds(boxes);
}

std::optional<engine::Bounds> UILabelExtensions::GetBoundsOfCharacterIndexRange(
    engine::UILabel& label, int startIndex, int length) {
  std::optional<std::vector<engine::Bounds>> boxes = GetCharacterBounds(label, startIndex, length);
  if (!boxes) return std::nullopt;
  return BoundsUtility::CreateEncapsulatingBounds(*boxes);
}

// Searches the text without its line endings, then turns each byte offset into a character index.
// In "é ab" the piece "ab" is found at byte 3, but the three bytes before it hold two characters,
// so the range starts at 2. A piece that spans a line break is found too, and its box covers both
// lines.
std::vector<engine::Bounds> UILabelExtensions::GetSubStringBounds(engine::UILabel& label,
                                                                  std::string_view subString) {
  std::vector<engine::Bounds> found;
  if (subString.empty()) return found;
  const std::string printed = StringExtensions::RemoveLineEndings(label.text());
  const int length = Characters(subString);
  for (int byte : StringExtensions::AllIndexesOf(printed, subString)) {
    const int first = Characters(std::string_view(printed).substr(0, byte));
    // A match that the layout does not fully print has no box and is left out, so there can be
    // fewer boxes than matches.
    if (std::optional<engine::Bounds> box = GetBoundsOfCharacterIndexRange(label, first, length))
      found.push_back(*box);
  }
  return found;
}

int UILabelExtensions::CurrentLineCount(engine::UILabel& label) {
  const std::string& text = label.processedText();
  if (text.empty()) return 0;
  // Text without a break is one line, and a break at the very end counts as starting another:
  // "a\n" gives 2.
  int lines = 1;
  for (char byte : text)
    if (byte == '\n') ++lines;
  return lines;
}

int UILabelExtensions::CharacterCountForLastLine(engine::UILabel& label) {
  const std::string& text = label.processedText();
  if (text.empty()) return 0;
  std::size_t last = text.rfind('\n');
  // Only what follows the last break is counted, in characters, so text that ends in a break gives
  // 0.
  return Characters(last == std::string::npos ? std::string_view(text)
                                              : std::string_view(text).substr(last + 1));
}

engine::Bounds UILabelExtensions::GetContentRectBounds(const engine::Widget& rect,
                                                       const engine::UIPanel& panel) {
  const std::array<glm::vec3, 4> corners = rect.worldCorners();
  const engine::SceneObject& space = panel.object();
  glm::vec3 first = space.InverseTransformPoint(corners[0]);
  // Starts from a real corner, since a default box could draw the panel's origin into the result.
  engine::Bounds box = engine::Bounds::FromMinMax(first, first);
  for (const glm::vec3& corner : corners) box.Encapsulate(space.InverseTransformPoint(corner));
  return box;
}

void UILabelExtensions::DebugDrawBounds(engine::UILabel& label) {
  // Yellow is the label's own rectangle, magenta each character and blue the text as a whole.
  const engine::Rect own = label.localRect();
  DrawLocalBox(label.object(),
               engine::Bounds::FromMinMax({own.xMin(), own.yMin(), 0}, {own.xMax(), own.yMax(), 0}),
               engine::Color::yellow, kDebugSeconds);
  for (const CharacterPositionData& character : GetCharacterPositionDataForLabel(label))
    DrawLocalBox(label.object(), character.Bounds(), engine::Color::magenta, 0);
  DrawLocalBox(label.object(), GetTextBounds(label), engine::Color::blue, kDebugSeconds);
}

}  // namespace game
