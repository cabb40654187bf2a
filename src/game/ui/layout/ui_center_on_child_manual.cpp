/*
 * Hands the request to an enabled centre-on-child component above if there is one. Otherwise it
 * finds the nearest clipping panel and starts a spring that moves that panel, not the target. The
 * caller gets the spring only in the second case.
 */
#include "game/ui/layout/ui_center_on_child_manual.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_center_on_child.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"

namespace game {

namespace {
constexpr float kSpringStrength = 6;
}

void UICenterOnChildManual::Describe(engine::Type<UICenterOnChildManual>& type) {
  type.Field("onFinished", &UICenterOnChildManual::onFinished, "called when the spring arrives")
      .Operation("HelloWorld", &UICenterOnChildManual::HelloWorld);
}
REGISTER_COMPONENT(UICenterOnChildManual, engine::Component);

void UICenterOnChildManual::HelloWorld() { engine::log::Info("HelloWorld"); }

engine::UISpringPanel* UICenterOnChildManual::CenterOnChild(engine::SceneObject& target) {
  auto* centre = object().GetComponentInParent<engine::UICenterOnChild>();
  if (centre && centre->isActiveAndEnabled()) {
    centre->CenterOn(target);
    return nullptr;
  }
  engine::UIPanel* panel = object().GetComponentInParent<engine::UIPanel>();
  // Panels that do not clip are passed over; the search resumes from the parent, as starting at
  // the same object could find the same panel again.
  while (panel && !panel->clipping) {
    engine::SceneObject* above = panel->object().parent();
    panel = above ? above->GetComponentInParent<engine::UIPanel>() : nullptr;
  }
  if (!panel) return nullptr;
  engine::SceneObject& view = panel->object();
  glm::vec3 local = view.InverseTransformPoint(target.position());
  auto* scroll = view.GetComponent<engine::UIScrollView>();
  glm::vec3 now = view.localPosition();
  // The panel moves opposite to the target's offset: a target at (300, -50) in a panel at y 20
  // that scrolls only sideways gives x -300 and y 20. Without a scroll view both x and y stay put.
  glm::vec3 to{scroll && scroll->canMoveHorizontally() ? -local.x : now.x,
               scroll && scroll->canMoveVertically() ? -local.y : now.y, -local.z};
  engine::UISpringPanel& spring = engine::UISpringPanel::Begin(view, to, kSpringStrength);
  spring.onFinished = onFinished;
  return &spring;
}

}  // namespace game
