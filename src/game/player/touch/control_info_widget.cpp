/*
 * Picks which of two twin help pictures is on show when the component is enabled. The choice is
 * made only then, so a preference changed later shows at the next enabling.
 */
#include "game/player/touch/control_info_widget.h"

#include "engine/scene/field_codec.h"
#include "game/player/controls/control_manager.h"

namespace game {

void ControlInfoWidget::OnEnable() {
  const ControlManager* controls = ControlManager::instance.TryGet();
  // Without a control manager the plain picture is shown, as it is when the preference is set but
  // isSwappable is false.
  const bool swapped =
      controls && controls->m_prefersSwappedControllerPositionsForCurrentScheme && isSwappable;
  if (engine::SceneObject* plain = nonSwappedWidget.TryGet()) plain->SetActive(!swapped);
  if (engine::SceneObject* mirrored = swappedWidget.TryGet()) mirrored->SetActive(swapped);
}

void ControlInfoWidget::Describe(engine::Type<ControlInfoWidget>& type) {
  type.Field("isSwappable", &ControlInfoWidget::isSwappable)
      .Field("nonSwappedWidget", &ControlInfoWidget::nonSwappedWidget)
      .Field("swappedWidget", &ControlInfoWidget::swappedWidget);
}
REGISTER_COMPONENT(ControlInfoWidget, engine::Component);

}  // namespace game
