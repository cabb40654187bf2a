/*
 * Switches on whichever of three widgets matches the interface scheme now in use and switches the
 * others off. OnEnable does so unconditionally, while Update acts when the scheme differs from the
 * one Show last recorded.
 */
#include "game/ui/controls/widget_control_scheme_widget_selector.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"

namespace game {

void WidgetControlSchemeWidgetSelector::Describe(
    engine::Type<WidgetControlSchemeWidgetSelector>& type) {
  type.Field("mouseWidget", &WidgetControlSchemeWidgetSelector::mouseWidget)
      .Field("touchWidget", &WidgetControlSchemeWidgetSelector::touchWidget)
      .Field("controllerWidget", &WidgetControlSchemeWidgetSelector::controllerWidget);
}
REGISTER_COMPONENT(WidgetControlSchemeWidgetSelector, engine::Component);

void WidgetControlSchemeWidgetSelector::OnEnable() {
  engine::UiScheme scheme = engine::UiEventSystem::Get().scheme();
  engine::log::Info("WidgetControlSchemeWidgetSelector: {}", engine::EnumName(scheme));
  // Not compared with currentlyDisplaying first: that starts as Mouse, so for a player on the
  // mouse Update would see no difference and leave the widgets as they were authored.
  Show(scheme);
}

void WidgetControlSchemeWidgetSelector::Update() {
  engine::UiScheme scheme = engine::UiEventSystem::Get().scheme();
  if (scheme != currentlyDisplaying) Show(scheme);
}

void WidgetControlSchemeWidgetSelector::Show(engine::UiScheme scheme) {
  const struct {
    engine::UiScheme scheme;
    engine::SceneObject* widget;
  } variants[] = {{engine::UiScheme::Mouse, mouseWidget.TryGet()},
                  {engine::UiScheme::Touch, touchWidget.TryGet()},
                  {engine::UiScheme::Controller, controllerWidget.TryGet()}};
  // Under Touch, touchWidget is made active and the other two inactive; empty references are
  // skipped.
  for (const auto& variant : variants)
    if (variant.widget) variant.widget->SetActive(variant.scheme == scheme);
  currentlyDisplaying = scheme;
}

}  // namespace game
