#pragma once

// `UIRoot` is the top of a UI tree: a fixed height in UI units (readable and writable), a width
// that follows the view's aspect, the origin at the centre and y up. It maps view pixels to its
// units and back; without a window the view is 1280x720 unless set, so layout and pointer tests
// run without one. Several roots draw in `depth` order (a loading screen over the menus).

#include <glm/glm.hpp>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class UIRoot : public Component {
 public:
  int height = 720;  ///< UI units from the bottom of the view to the top.
  int depth = 0;     ///< Higher roots draw over lower ones and take the pointer first.

  void SetHeight(int units);
  float width() const;
  /// The visible area in the root's space.
  Rect rect() const;
  /// View pixels per UI unit.
  float pixelsPerUnit() const;

  /// The view this root fills, in pixels; every root follows the renderer's drawable size.
  static void SetViewSize(glm::ivec2 pixels);
  static glm::ivec2 viewSize();

  /// From view pixels (from the bottom left) to the root's space, and back.
  glm::vec2 ViewToUi(glm::vec2 pixels) const;
  glm::vec2 UiToView(glm::vec2 units) const;

  static void Describe(Type<UIRoot>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
