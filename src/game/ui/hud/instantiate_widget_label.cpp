/*
 * Spawns a copy of a label template when the object is enabled or disabled, whichever
 * createPrefabEvent selects, then gives the copy its text, parent, position and scale. Both
 * callbacks go through Create, which leaves the copy in referenceToPrefab. InitializePrefab works
 * from that field alone, so as a registered operation it can also be run again on the last copy.
 */
#include "game/ui/hud/instantiate_widget_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"

namespace game {

void InstantiateWidgetLabel::Describe(engine::Type<InstantiateWidgetLabel>& type) {
  type.Field("createPrefabEvent", &InstantiateWidgetLabel::createPrefabEvent)
      .Field("uiRootParentName", &InstantiateWidgetLabel::uiRootParentName,
             "the object the label goes under")
      .Field("widgetLabelPrefab", &InstantiateWidgetLabel::widgetLabelPrefab)
      .Field("textToDisplay", &InstantiateWidgetLabel::textToDisplay)
      .Operation("InitializePrefab", &InstantiateWidgetLabel::InitializePrefab);
}
REGISTER_COMPONENT(InstantiateWidgetLabel, GUIElementSpawnerBaseClass);

void InstantiateWidgetLabel::OnEnable() {
  if (createPrefabEvent == creationMode::OnEnable) Create(true);
}

void InstantiateWidgetLabel::OnDisable() {
  if (createPrefabEvent == creationMode::OnDisable) Create(false);
}

void InstantiateWidgetLabel::Create(bool onEnable) {
  // Cleared first, so that a failed spawn is not taken for the copy made before.
  referenceToPrefab = nullptr;
  if (engine::SceneObject* prefab = widgetLabelPrefab.TryGet())
    referenceToPrefab = InstantiateGUIElement(*prefab, glm::vec3(0), glm::quat(1, 0, 0, 0), false);
  else if (onEnable)
    engine::log::Error("{}No Widget labelprefab set", object().name());
  // On enable, a missing template logs two errors, the one above and the one below; on disable it
  // logs just the one without the object's name.
  if (referenceToPrefab) {
    InitializePrefab();
  } else if (onEnable) {
    engine::log::Error("{}Cant initialize text prefab as the referenceToPrefab is null",
                       object().name());
  } else {
    engine::log::Error("Cant initialize text prefab as the referenceToPrefab is null");
  }
}

void InstantiateWidgetLabel::InitializePrefab() {
  engine::SceneObject* copy = referenceToPrefab.TryGet();
  engine::SceneObject* prefab = widgetLabelPrefab.TryGet();
  if (!copy) return;
  if (auto* label = copy->GetComponent<engine::UILabel>()) label->SetText(textToDisplay);
  if (engine::SceneObject* parent = engine::World::Get().Find(uiRootParentName))
    copy->SetParent(parent, false);
  // Local values are relative to the parent, so they are written after the move.
  if (prefab) {
    copy->SetLocalPosition(prefab->localPosition());
    copy->SetLocalScale(prefab->localScale());
  }
}

}  // namespace game
