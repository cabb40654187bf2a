/*
 * Gathers the widgets below its child objects on enable, then each update sizes the collider to
 * the box around their corners. Widgets added later count only from the next enable.
 */
#include "game/ui/layout/fit_collider_on_widgets.h"

#include "engine/math/bounds.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/widget.h"

namespace game {

void FitColliderOnWidgets::Describe(engine::Type<FitColliderOnWidgets>&) {}
REGISTER_COMPONENT(FitColliderOnWidgets, engine::Component);

void FitColliderOnWidgets::OnEnable() {
  widgets_.clear();
  for (engine::SceneObject* child : object().children())
    for (engine::Widget* widget : child->GetComponentsInChildren<engine::Widget>())
      widgets_.emplace_back(*widget);
}

void FitColliderOnWidgets::Update() {
  auto* collider = object().GetComponent<engine::UiCollider>();
  if (!collider) return;
  // The box starts as a point at this object's position, so the area always reaches that point and
  // shrinks to it when no widgets are left.
  engine::Bounds box{object().position(), glm::vec3(0)};
  for (const engine::Ref<engine::Widget>& each : widgets_)
    if (engine::Widget* widget = each.TryGet())
      for (const glm::vec3& corner : widget->worldCorners()) box.Encapsulate(corner);
  glm::vec3 low = object().InverseTransformPoint(box.min());
  glm::vec3 high = object().InverseTransformPoint(box.max());
  collider->followWidget = false;
  collider->center = glm::vec2((low + high) * 0.5f);
  // A flipped scale can swap low and high, hence the absolute value.
  collider->size = glm::abs(glm::vec2(high - low));
}

}  // namespace game
