#pragma once

// Keeps the HUD's words readable where they meet. A marker's label (a ring's place, "LAND HERE",
// a boarding's time left) follows its object over the screen, and may come to print over a plate
// of the HUD (the objective banner, an alarm, a lesson's card) or over another marker's label.
// A `ClearLabel` on a label (or on an object that carries several, such as a figure and its unit)
// says where its words print; a `LabelKeepOut` on a plate says where the plate stands while it
// shows. Once a frame, from where they stood the frame before, each label
// that would print over a plate, or over a label of a higher `priority` (of the same priority,
// one that asked first), moves straight up or down, the least it can, to where it prints clear of
// them and inside the view. It goes back as soon as nothing is in its way. A marker's own frame
// may be a plate for the words of others, never for its own.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {
class UILabel;
class UIRoot;
class UISprite;
}  // namespace engine

namespace game {

class ClearLabel : public engine::Component {
 public:
  int priority = 0;  ///< Higher keeps its place; lower moves out of its way.
  /// The pictures under it move with its words and keep out of the way as they do: a marker's
  /// icon with its reading, which would otherwise stand over a plate's words.
  bool withPictures = false;

  /// How far, in the parent's units, the label stands from where it would print.
  glm::vec3 applied() const { return applied_; }

  static void Describe(engine::Type<ClearLabel>& type);

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  glm::vec3 applied_{0};
  std::vector<engine::UILabel*> labels_;
  std::vector<engine::UISprite*> pictures_;
};

class LabelKeepOut : public engine::Component {
 public:
  static constexpr int kAll = 100;
  /// Labels of lower priority keep out: a plate of the HUD keeps out all; a marker's frame, the
  /// words of markers that matter less.
  int priority = kAll;

  static void Describe(engine::Type<LabelKeepOut>& type);

 protected:
  void LateUpdate() override;
};

class LabelLayout {
 public:
  /// Units kept between a moved label and what it moved out of the way of.
  static constexpr float kGap = 4;

  struct Entry {
    const void* who = nullptr;    ///< A label, or null for a plate.
    engine::Rect rect;            ///< Where it prints, in its root's units.
    int priority = 0;             ///< A plate's: labels below it keep out.
    const void* owner = nullptr;  ///< The HUD element it is part of, if any.
  };
  /// The height (root units) that each entry moves by, plates first and never moved; labels by
  /// priority, then in the order given. A label goes to the nearest height at which it overlaps
  /// no plate of another element above its priority and no label placed before it and lies
  /// inside `view`; with none, it stays.
  static void Solve(const std::vector<Entry>& entries, engine::Rect view, std::vector<float>& out);

  /// The height `who` moves by this frame, laid out from the frame before; and it asks to print
  /// at `rect` now.
  static float Ask(const void* who, const engine::UIRoot* root, engine::Rect rect, int priority,
                   const void* owner = nullptr);
  /// A plate, part of `owner`, stands at `rect` now, in the way of labels below `priority`.
  static void KeepOut(const engine::UIRoot* root, engine::Rect rect, const void* owner = nullptr,
                      int priority = LabelKeepOut::kAll);

 private:
  struct Asked {
    const engine::UIRoot* root = nullptr;
    Entry entry;
  };
  // Kept from frame to frame, so that a frame of labels allocates nothing once warmed up.
  struct Frames {
    std::int64_t frame = -1;
    std::vector<Asked> now;
    std::vector<Asked> last;
    std::vector<float> moved;  // for `last`
    std::vector<Entry> group;
    std::vector<std::size_t> groupAt;
    std::vector<float> groupMoved;
  };
  static Frames& State();
  static void NextFrame(Frames& frames);
};

}  // namespace game
