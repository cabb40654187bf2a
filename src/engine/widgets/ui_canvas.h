#pragma once

// `UiCanvas` walks every enabled UI root and lists what is on screen, in drawing order: root
// depth, then panel depth, then widget depth, then hierarchy. Drawing and the pointer both read
// that list, so what is drawn on top is what takes the click. It also turns the widgets' cached
// quads into the pixels of one picture.

#include <glm/glm.hpp>
#include <vector>

#include "engine/math/rect.h"
#include "engine/widgets/ui_draw_list.h"

namespace engine {

class SceneObject;
class UIRoot;
class UIPanel;
class Widget;

class UiCanvas {
 public:
  struct Entry {
    Widget* widget;
    const UIRoot* root;
    float alpha;        ///< Final alpha.
    Rect clip;          ///< View pixels from the bottom left.
    bool interactable;  ///< No panel above it is non-interactable.
    int rootDepth;
    int panelDepth;
    int sequence;  ///< Position in the walk of the hierarchy.
  };

  /// Every enabled widget under an enabled root, in drawing order; `visibleOnly` leaves out
  /// those at final alpha 0. Reuses the vector's memory.
  static void Collect(std::vector<Entry>& out, bool visibleOnly);
  /// The quads of one picture for a view of `viewPixels`.
  static void Build(UiDrawList& out);

  /// A point of an object's local space in view pixels from the bottom left, through its root.
  static glm::vec2 ToView(const UIRoot& root, const SceneObject& object, glm::vec3 local);
  /// From view pixels to an object's local space (on its plane z = 0).
  static glm::vec2 FromView(const UIRoot& root, const SceneObject& object, glm::vec2 pixels);

  /// The alpha an object passes down to its children: what it got from above, times the alpha
  /// of each enabled panel on it, times the colour alpha of each widget on it (disabled ones
  /// too). Drawing, picking and `finalAlpha` all rest on this one rule.
  static float AlphaForChildren(const SceneObject& object);
  /// `incoming` times the alpha of each enabled panel on the object.
  static float WithPanels(const SceneObject& object, float incoming);

  /// A new child of `parent` (a copy of `original`, or an empty object) at the parent's origin:
  /// local position 0, no turn, scale 1, and the parent's layer.
  static SceneObject& AddChild(SceneObject& parent, const SceneObject* original = nullptr);

  /// Roots register while enabled.
  static void AddRoot(UIRoot& root);
  static void RemoveRoot(UIRoot& root);
  static const std::vector<UIRoot*>& roots();
};

}  // namespace engine
