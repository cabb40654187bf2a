#pragma once

// Shows the variant of a widget for the way the player is using the interface now: the mouse,
// touch or a controller (a help text that names clicks, taps or buttons).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/widgets/ui_event_system.h"

namespace game {

class WidgetControlSchemeWidgetSelector : public engine::Component {
 public:
  engine::UiScheme currentlyDisplaying = engine::UiScheme::Mouse;
  engine::Ref<engine::SceneObject> mouseWidget;
  engine::Ref<engine::SceneObject> touchWidget;
  engine::Ref<engine::SceneObject> controllerWidget;

  static void Describe(engine::Type<WidgetControlSchemeWidgetSelector>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show(engine::UiScheme scheme);
};

}  // namespace game
