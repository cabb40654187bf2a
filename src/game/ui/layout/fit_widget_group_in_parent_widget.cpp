/*
 * Collects the group's widgets once at creation, measures their combined bounds at each enable,
 * and then moves and scales this object to suit the nearest widget above it. Continuous updates
 * follow the parent's place and size but reuse the bounds from the last enable, so a change inside
 * the group shows only after enabling again.
 */
#include "game/ui/layout/fit_widget_group_in_parent_widget.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"

namespace game {

void FitWidgetGroupInParentWidget::Describe(engine::Type<FitWidgetGroupInParentWidget>& type) {
  type.Field("center", &FitWidgetGroupInParentWidget::center)
      .Field("scale", &FitWidgetGroupInParentWidget::scale)
      .Field("continuousUpdate", &FitWidgetGroupInParentWidget::continuousUpdate,
             "fit again every frame")
      .Field("ignoreWidgetOnSelf", &FitWidgetGroupInParentWidget::ignoreWidgetOnSelf)
      .Operation("Fit", &FitWidgetGroupInParentWidget::Fit);
}
REGISTER_COMPONENT(FitWidgetGroupInParentWidget, engine::Component);

void FitWidgetGroupInParentWidget::OnCreate() {
  for (engine::Widget* widget : object().GetComponentsInChildren<engine::Widget>(true))
    childWidgets_.emplace_back(*widget);
}

void FitWidgetGroupInParentWidget::OnEnable() {
  auto* own = object().GetComponent<engine::Widget>();
  combinedBounds_ = engine::Bounds{};
  for (const engine::Ref<engine::Widget>& each : childWidgets_) {
    engine::Widget* widget = each.TryGet();
    if (!widget || (ignoreWidgetOnSelf && widget == own)) continue;
    // Corners are taken in this object's own space, so the scale that Fit sets does not alter the
    // measured size and repeated fits do not build up.
    for (const glm::vec3& corner : widget->worldCorners())
      combinedBounds_.Encapsulate(object().InverseTransformPoint(corner));
  }
  // The group's own widget is never the one it fits into.
  engine::SceneObject* parent = object().parent();
  // This replaces any parent widget set beforehand, with null when there is none above.
  parentWidget = parent ? parent->GetComponentInParent<engine::Widget>() : nullptr;
  if (parentWidget) Fit();
}

void FitWidgetGroupInParentWidget::Update() {
  if (continuousUpdate && parentWidget) Fit();
}

void FitWidgetGroupInParentWidget::Fit() {
  engine::Widget* parent = parentWidget.TryGet();
  if (!parent) return;
  if (center) {
    glm::vec3 offset = object().TransformVector(combinedBounds_.center);
    object().SetPosition(parent->object().position() - offset);
    object().SetRotation(parent->object().rotation());
  }
  glm::vec3 size = combinedBounds_.size();
  // A group without width or height keeps its scale, which also avoids dividing by zero. For a 200
  // by 100 group in a 100 by 40 parent, width gives 0.5, but 50 is too high, so height decides:
  // 0.4.
  if (scale && size.x > 0 && size.y > 0) {
    float s = static_cast<float>(parent->width) / size.x;
    if (s * size.y > static_cast<float>(parent->height))
      s = static_cast<float>(parent->height) / size.y;
    object().SetLocalScale(glm::vec3(s));
  }
}

}  // namespace game
