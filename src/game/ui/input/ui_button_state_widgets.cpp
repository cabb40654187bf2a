/*
 * Keeps one child widget for each button state and has just the one for the current state active.
 * OnCreate finds or makes the children, OnEnable starts from the normal look, and Update swaps
 * widgets when the button's state differs from the one last shown.
 */
#include "game/ui/input/ui_button_state_widgets.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {
// Show picks a widget by the state's numeric value, so the order here must be that of the enum.
constexpr std::array<engine::ButtonState, 4> kStates = {
    engine::ButtonState::Normal, engine::ButtonState::Hover, engine::ButtonState::Pressed,
    engine::ButtonState::Disabled};
}

void UIButtonStateWidgets::Describe(engine::Type<UIButtonStateWidgets>&) {}
REGISTER_COMPONENT(UIButtonStateWidgets, engine::Component);

void UIButtonStateWidgets::OnCreate() {
  button_ = object().GetComponent<engine::UIButton>();
  if (engine::UIButton* button = button_.TryGet()) button->SetEnabled(true);
  for (std::size_t i = 0; i < kStates.size(); ++i) {
    std::string name(engine::EnumName(kStates[i]));
    engine::SceneObject* child = object().FindChild(name);
    // A missing child is made empty, so each state has a widget to switch to, if only a blank one.
    if (!child) child = &engine::World::Get().CreateObject(name, &object());
    engine::Widget* widget = child->GetComponent<engine::Widget>();
    if (!widget) widget = &child->AddComponent<engine::Widget>();
    widgets_[i] = widget;
  }
}

void UIButtonStateWidgets::OnEnable() {
  for (const engine::Ref<engine::Widget>& widget : widgets_)
    if (widget) widget->object().SetActive(false);
  currentWidget_ = nullptr;
  // If the button is in another state by now, the next Update sees the difference and corrects it.
  Show(engine::ButtonState::Normal);
}

void UIButtonStateWidgets::Show(engine::ButtonState state) {
  // Hiding comes before showing, so that showing the current state again leaves its widget active.
  if (engine::Widget* shown = currentWidget_.TryGet()) shown->object().SetActive(false);
  currentWidget_ = widgets_[static_cast<std::size_t>(state)];
  if (engine::Widget* widget = currentWidget_.TryGet()) widget->object().SetActive(true);
  previousState_ = state;
}

void UIButtonStateWidgets::Update() {
  engine::UIButton* button = button_.TryGet();
  if (button && button->state() != previousState_) Show(button->state());
}

}  // namespace game
