#pragma once

// What a person sees of the game at one moment, and nothing more: the widgets that are drawn now
// (active, enabled, inside the view, not faded out), each as its look on the screen (a text, or a
// picture by its name), where it is, and the buttons among them with their printed labels and
// which one carries the focus ring. The game's world, its objects and its state are not read:
// whoever decides from a `ScreenView` knows only what the picture shows.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace playtest {

/// One drawn widget. Places are shares of the view, from its bottom left, as the hands steer.
struct SeenWidget {
  enum class Look { Text, Picture, Texture };
  Look look = Look::Picture;
  std::string picture;  ///< For a picture: the sprite's name ("arrow_objective").
  std::string text;     ///< For a text: what it reads.
  glm::vec2 centre{0};
  glm::vec2 size{0};
  float alpha = 1;
  int button = -1;  ///< The button it is part of, as an index into `ScreenView::buttons`.
};

/// A button: where it is, what it says, whether it has the focus or is greyed out.
struct SeenButton {
  std::string label;  ///< The texts printed on it, joined by a space.
  glm::vec2 centre{0};
  glm::vec2 size{0};
  bool focused = false;
  bool greyed = false;
};

/// `text` in lower case as a reader takes it: the capitals of the Latin alphabets too, accented
/// or not ("ZURÜCK" reads as "zurück"); scripts without capitals stay as they are.
std::string Lowered(std::string text);

struct ScreenView {
  std::vector<SeenWidget> widgets;
  std::vector<SeenButton> buttons;

  /// Every text on the screen, lower-cased and joined, for reading it at a glance.
  std::string AllText() const;
  /// The drawn pictures whose name starts with `prefix`, in drawing order.
  std::vector<const SeenWidget*> Pictures(const std::string& prefix) const;
  /// The focused button, or null.
  const SeenButton* Focused() const;
  /// A short account of what is on the screen, for a report of where a pilot got lost.
  std::string Describe() const;
};

class ScreenEyes {
 public:
  /// A widget fainter than this reads as not there.
  static constexpr float kLeastAlpha = 0.1f;
  /// The screen as drawn now, from every UI root.
  static ScreenView Look();
  /// Where `object` is drawn now, with everything drawn under it: the middle of what shows, in
  /// shares of the view from its bottom left; none when nothing of it shows.
  static std::optional<glm::vec2> Where(const engine::SceneObject& object);
};

}  // namespace playtest
