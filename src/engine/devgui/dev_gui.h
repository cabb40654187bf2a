#pragma once

// The developer's overlay: plain labels and buttons stacked from the top left corner over the
// whole picture, laid out anew every tick by whoever draws on it (the debug overlay, test
// panels). A component adds a pass; once a tick, after the late updates, every pass runs and
// lays out its lines, and each picture draws the last layout over the UI.
//
// It works without a window as well: passes still run, and what they showed can be read and
// their buttons pressed by caption, so that tests see a page as a developer would.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/record.h"

namespace engine {

class Object;
class Texture;
class World;
template <typename T>
class PerWorld;

struct DevGuiStyle {
  Color text = Color::white;
  Color background = Color::black;
  float size = 16;  ///< Text height in pixels.

  static void Describe(Type<DevGuiStyle>& type);
};

class DevGui {
 public:
  /// The world's overlay, made when first asked for.
  static DevGui& Get();
  static DevGui* TryGet();
  explicit DevGui(World& world);
  ~DevGui();
  DevGui(const DevGui&) = delete;
  DevGui& operator=(const DevGui&) = delete;

  /// Runs `draw` once a tick for as long as `owner` lives; the id removes it sooner.
  int AddPass(const Object* owner, std::function<void()> draw);
  void RemovePass(int id);

  // Inside a pass, top to bottom.
  void Label(std::string_view text, const DevGuiStyle& style);
  /// True in the pass after the button was clicked (or pressed by caption).
  bool Button(std::string_view caption, const DevGuiStyle& style);
  void Space(float pixels);
  /// A box of `size` pixels (0: as wide or tall as the picture allows) that scrolls through
  /// `lines`, kept at the last line unless scrolled back.
  void TextBox(const std::vector<std::string>& lines, const DevGuiStyle& style, glm::vec2 size);
  /// A picture over the screen, in a rectangle of pixels from the top left, turned by `degrees`
  /// about `pivot` (pixels from the top left); it is not part of the stacked lines.
  void Image(std::shared_ptr<Texture> texture, Rect pixels, float degrees = 0,
             glm::vec2 pivot = glm::vec2(0));
  /// A filled rectangle over the screen, in pixels from the top left.
  void FillRect(Rect pixels, Color color);
  /// The colour behind the lines of this tick.
  void SetBackground(Color color);
  /// Where the stacked lines start, in shares of the picture's height from its top left corner
  /// (0, 0 at first), so that the overlay can keep clear of what the game shows in a corner.
  void SetTopLeft(glm::vec2 shareOfHeight);
  /// The pixels, from the top left, that the lines and their background took in the last tick;
  /// the pointer over them is the overlay's. Empty when nothing was laid out.
  Rect content() const { return content_; }

  struct Item {
    enum class Kind { Label, Button };
    Kind kind;
    std::string text;
    DevGuiStyle style;
  };
  /// What the passes of the last tick showed, in order.
  const std::vector<Item>& shown() const { return shown_; }
  bool Shows(std::string_view text) const;
  /// The next pass that draws a button with this caption sees it pressed.
  void Press(std::string_view caption);
  /// Pixels of the picture the overlay lays out for: the first one drawn after each layout (a
  /// larger capture drawn after it stretches the same layout), 1280x720 before any.
  glm::ivec2 viewSize() const { return viewSize_; }

 private:
  friend class PerWorld<DevGui>;
  struct Imgui;
  struct Pass;
  void RunPasses();
  void Draw(glm::ivec2 size);

  std::unique_ptr<Imgui> imgui_;
  std::weak_ptr<int> worldAlive_;  // expires with the world's hooks
  std::vector<Pass> passes_;
  std::vector<Item> shown_;
  std::vector<std::string> pressed_;
  std::vector<std::shared_ptr<Texture>> pictures_;  // drawn this tick; kept until the next
  glm::ivec2 viewSize_{1280, 720};
  glm::vec2 topLeft_{0};
  Rect content_;
  int nextPass_ = 0;
  int hook_ = 0;
  int overlay_ = 0;
  bool inPass_ = false;
  bool drawnSinceLayout_ = false;
};

}  // namespace engine
