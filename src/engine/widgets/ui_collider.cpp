#include "engine/widgets/ui_collider.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/widget.h"

namespace engine {

void UiCollider::Describe(Type<UiCollider>& type) {
  type.Field("followWidget", &UiCollider::followWidget, "the box is the widget's rectangle")
      .Field("size", &UiCollider::size, "units, when not following the widget")
      .Field("center", &UiCollider::center, "units");
}
REGISTER_COMPONENT(UiCollider, Component);

Rect UiCollider::box() const {
  if (followWidget)
    if (const Widget* widget = object().GetComponent<Widget>()) return widget->localRect();
  return Rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace engine
