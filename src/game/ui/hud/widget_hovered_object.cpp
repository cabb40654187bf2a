/*
 * Decides each frame whether the object is hovered, by the test that fits the current input
 * scheme, and eases the widget's alpha towards 1 or 0. The tests compare this object with the one
 * the UI event system reports as hovered or selected.
 */
#include "game/ui/hud/widget_hovered_object.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {
constexpr float kShare = 0.1f;  // of the gap closed each frame
}

void WidgetHoveredObject::Describe(engine::Type<WidgetHoveredObject>& type) {
  type.Field("alwaysHoverOverride", &WidgetHoveredObject::alwaysHoverOverride)
      .Field("alwaysHoverWithTouchBasedControls",
             &WidgetHoveredObject::alwaysHoverWithTouchBasedControls)
      .Field("hoverWithControlSelection", &WidgetHoveredObject::hoverWithControlSelection)
      .Field("neverHoverWithTouchBasedControls",
             &WidgetHoveredObject::neverHoverWithTouchBasedControls)
      .Field("widget", &WidgetHoveredObject::widget, "the widget faded");
}
REGISTER_COMPONENT(WidgetHoveredObject, engine::Component);

void WidgetHoveredObject::OnCreate() {
  // Starts from nothing, so a widget authored as visible does not show before the first hover.
  if (engine::Widget* faded = widget.TryGet()) faded->SetAlpha(0);
}

bool WidgetHoveredObject::UpdateMouse() const {
  // The tests are public and can be called outside Update, so they check for the event system
  // themselves.
  return engine::UiEventSystem::Exists() && engine::UiEventSystem::Get().hovered() == &object();
}

bool WidgetHoveredObject::UpdateController() const {
  // Selection counts only if hoverWithControlSelection is set; it is off by default.
  return hoverWithControlSelection && engine::UiEventSystem::Exists() &&
         engine::UiEventSystem::Get().selected() == &object();
}

bool WidgetHoveredObject::UpdateTouch() const {
  // Touch schemes come from the player's controls, which do not tell the UI yet; a touch
  // hovers what it is on.
  return UpdateMouse();
}

void WidgetHoveredObject::Update() {
  // Tested first, so the override holds even with no event system.
  if (alwaysHoverOverride) {
    isHovered = true;
  } else if (!engine::UiEventSystem::Exists()) {
    isHovered = false;
  } else {
    switch (engine::UiEventSystem::Get().scheme()) {
      case engine::UiScheme::Mouse:
        isHovered = UpdateMouse();
        break;
      case engine::UiScheme::Controller:
        isHovered = UpdateController();
        break;
      case engine::UiScheme::Touch:
        isHovered = UpdateTouch();
        break;
    }
  }
  engine::Widget* faded = widget.TryGet();
  // By now isHovered is up to date, with or without a widget to fade.
  if (!faded) return;
  float target = isHovered ? 1.0f : 0.0f;
  // From 0 towards 1 the alpha goes 0.1, 0.19, 0.271: quick at first, then slower. The step is per
  // frame, so the speed follows the frame rate.
  faded->SetAlpha(faded->alpha() + (target - faded->alpha()) * kShare);
}

}  // namespace game
