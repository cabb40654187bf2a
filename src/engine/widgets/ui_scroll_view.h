#pragma once

// A `UIScrollView` moves the content of a clipping panel behind its window: by the wheel, by
// dragging items that carry UIDragScrollView, or by code with a signed amount. The panel's
// object moves and its clip rectangle moves back, so the window stays where it is while the
// content slides. Scrolling stays within the content's bounds, and only along movable axes. An
// item that takes the key focus is scrolled into view (UIDragScrollView tells it).

#include <glm/glm.hpp>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace engine {

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
ENUM_NAMES(ScrollMovement, Horizontal, Vertical, Unrestricted);

class UIScrollView : public Component {
 public:
  ScrollMovement movement = ScrollMovement::Vertical;
  float wheelStep = 40;  ///< Units per wheel step.
  bool resetOnEnable = true;

  /// Scrolls by a signed amount in units: positive shows what lies further down (or right).
  void Scroll(float amount);
  /// Moves the content by a vector in units, kept within bounds.
  void MoveContent(glm::vec2 delta);
  /// Scrolls as little as it takes to bring an item of the content whole into the window (its
  /// near edge first, when it is larger than the window).
  void ScrollIntoView(const SceneObject& item);
  /// Back to the start: the content's top left at the window's top left.
  void ResetPosition();
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  /// The bounds of everything under the panel, in the panel's local space.
  Rect contentBounds() const;
  /// Of the window, in the panel's local space.
  Rect window() const;

  void OnScroll(float steps);

  static void Describe(Type<UIScrollView>& type);

 protected:
  void OnEnable() override;

 private:
  void Shift(glm::vec2 delta);
};

}  // namespace engine
