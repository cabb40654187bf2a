/*
 * Each frame the marker is placed afresh from its target's position through ScreenEdgePlacement,
 * and only its widget is switched off while the target is in view, so that Update keeps running
 * and can show it again.
 */
#include "game/ui/indicators/off_screen_indicator.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/screen_manager.h"

namespace game {

void OffScreenIndicator::Describe(engine::Type<OffScreenIndicator>& type) {
  type.Field("borderEdge", &OffScreenIndicator::borderEdge, "GUI units from the edge")
      .Field("pointAtGameObject", &OffScreenIndicator::pointAtGameObject)
      .Field("indicatorPlacement", &OffScreenIndicator::indicatorPlacement);
}
REGISTER_COMPONENT(OffScreenIndicator, GUIElementBaseClass);

void OffScreenIndicator::Update() {
  engine::SceneObject* target = pointAtGameObject.TryGet();
  if (!target) {
    DestroyThisGUIElement();
    return;
  }
  engine::Camera* camera = HudProjection::HudCamera();
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!camera || !screens) return;
  ScreenEdgePlacement::Result at = ScreenEdgePlacement::Place(
      *camera, target->position(), target->position(), screens->guiResolution(), borderEdge,
      indicatorPlacement, object().localPosition().z);
  object().SetLocalPosition(at.position);
  if (auto* marker = object().GetComponent<engine::Widget>()) marker->SetEnabled(!at.onScreen);
  // The angle runs counter-clockwise from the screen's right: a target to the right gives 0 and a
  // turn of -90, one straight above gives 90 and no turn, which fits art drawn pointing up.
  if (!at.onScreen && indicatorPlacement == IndicatorPlacement::Circle)
    object().SetLocalEulerAngles(glm::vec3(0, 0, at.angleDegrees - 90));
}

}  // namespace game
