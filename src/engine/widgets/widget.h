#pragma once

// A `Widget` is a rectangle of the UI on a scene object: whole-number width and height in UI
// units, one of nine pivots, a depth and a colour whose alpha is the widget's alpha. Its final
// alpha multiplies the alphas of every widget and panel above it; at 0 it draws nothing and takes
// no pointer or focus, but its components go on running. A plain widget draws nothing and groups
// its children. Sprites, textures and labels derive from it.
//
// Edges can be anchored to another widget or to the root, with offsets in units; anchored edges
// follow their target every tick. Widgets are scene objects with full poses; the z of the
// position does not change the order, which is panel depth, then widget depth, then hierarchy.

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/tween_target.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

class UIPanel;
class UIRoot;
class UiImage;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// One anchored edge: at `relative` (0..1) across the target's rectangle, plus `absolute` units.
/// No target: the edge is not anchored.
struct WidgetAnchor {
  Ref<SceneObject> target;
  float relative = 0;
  int absolute = 0;
  static void Describe(Type<WidgetAnchor>& type);
};

/// A quad of a widget's own drawing, in its local units.
struct WidgetQuad {
  Rect rect;
  Rect uv{0, 0, 1, 1};
  Color color = Color::white;  ///< Multiplied by the widget's colour and final alpha.
  const UiImage* image = nullptr;
  bool tinted = true;  ///< False: the widget's colour does not tint it (a text's outline).
};

class Widget : public Component, public TweenTarget {
 public:
  int width = 100;   ///< UI units.
  int height = 100;  ///< UI units.
  Pivot pivot = Pivot::Center;
  int depth = 0;
  Color color = Color::white;
  WidgetAnchor leftAnchor;
  WidgetAnchor rightAnchor;
  WidgetAnchor bottomAnchor;
  WidgetAnchor topAnchor;

  /// Raised after the width or height changed.
  Event<> OnSizeChanged;

  void SetSize(int newWidth, int newHeight);
  void SetColor(Color newColor);
  float alpha() const { return color.a; }
  void SetAlpha(float newAlpha);
  /// The alpha of this widget times that of every widget and panel above it.
  float finalAlpha() const;
  /// The pivot as a fraction of the rectangle from its bottom left.
  glm::vec2 pivotOffset() const;
  /// The rectangle in the object's local space (units).
  Rect localRect() const;
  /// Bottom left, top left, top right, bottom right, in world space.
  std::array<glm::vec3, 4> worldCorners() const;
  /// The nearest panel on this object or above it; null when there is none.
  UIPanel* panel() const;
  UIRoot* root() const;
  bool anchored() const;

  /// Something the drawing depends on changed; the quads are rebuilt before the next picture.
  void MarkChanged() { meshDirty_ = true; }
  /// The quads of this widget's own drawing, rebuilt only when something changed.
  const std::vector<WidgetQuad>& Mesh();
  /// How many times the quads were rebuilt.
  int rebuilds() const { return rebuilds_; }

  /// Moves anchored edges onto their targets; a widget without anchors does nothing.
  void UpdateAnchors();

  // TweenTarget
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { SetColor(c); }

  static void Describe(Type<Widget>& type);

 protected:
  /// Appends this widget's quads (local units); a plain widget has none.
  virtual void BuildMesh(std::vector<WidgetQuad>& out) {}
  /// True when the quads must be rebuilt for a reason the widget cannot be told of (a label's
  /// glyphs after the window changed size).
  virtual bool MeshStale() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<WidgetQuad> mesh_;
  bool meshDirty_ = true;
  int rebuilds_ = 0;
  int builtWidth_ = -1;
  int builtHeight_ = -1;
};

}  // namespace engine
