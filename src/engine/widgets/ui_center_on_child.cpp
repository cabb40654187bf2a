#include "engine/widgets/ui_center_on_child.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"

namespace engine {

void UICenterOnChild::Describe(Type<UICenterOnChild>& type) {
  type.Field("springStrength", &UICenterOnChild::springStrength)
      .Operation("CenterOn", "object", [](UICenterOnChild& c, const Value& v) {
        if (SceneObject* child = v.As<Ref<SceneObject>>().TryGet()) c.CenterOn(*child);
      });
}
REGISTER_COMPONENT(UICenterOnChild, Component);

UISpringPanel* UICenterOnChild::CenterOn(SceneObject& child) {
  UIPanel* panel = GetComponentInParent<UIPanel>();
  if (!panel || !panel->clipping) return nullptr;
  SceneObject& moving = panel->object();
  const UIScrollView* view = moving.GetComponent<UIScrollView>();
  const glm::vec3 inPanel = moving.InverseTransformPoint(child.position());
  const glm::vec2 centre = panel->clipRect().center();
  glm::vec3 to = moving.localPosition();
  const bool horizontal = !view || view->movement != ScrollMovement::Vertical;
  const bool vertical = !view || view->movement != ScrollMovement::Horizontal;
  if (horizontal) to.x += centre.x - inPanel.x;
  if (vertical) to.y += centre.y - inPanel.y;
  return &UISpringPanel::Begin(moving, to, springStrength);
}

}  // namespace engine
