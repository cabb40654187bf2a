#include "engine/widgets/ui_button.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

void UIButton::Describe(Type<UIButton>& type) {
  type.Field("tintTarget", &UIButton::tintTarget, "widget tinted; none: this one")
      .Field("defaultColor", &UIButton::defaultColor, "tint when normal")
      .Field("hoverColor", &UIButton::hoverColor)
      .Field("pressedColor", &UIButton::pressedColor)
      .Field("disabledColor", &UIButton::disabledColor)
      .Field("hoverSprite", &UIButton::hoverSprite, "sprite when hovered or focused")
      .Field("pressedSprite", &UIButton::pressedSprite)
      .Field("disabledSprite", &UIButton::disabledSprite)
      .Field("isEnabled", &UIButton::isEnabled, "false: takes no input, shown disabled")
      .Field("onClick", &UIButton::onClick, "called when clicked")
      .Operation("OnHover", &UIButton::OnHover)
      .Operation("OnPress", "bool",
                 [](UIButton& b, const Value& v) { b.OnPress(v.none() || v.As<bool>()); })
      .Operation("OnClick", &UIButton::OnClick)
      .Operation("OnSelect", &UIButton::OnSelect)
      .Operation("SetIsEnabled", &UIButton::SetIsEnabled);
}
REGISTER_COMPONENT(UIButton, Component);

void UIButton::SetState(ButtonState state) {
  state_ = state;
  Tint();
}

void UIButton::SetIsEnabled(bool enabled) {
  isEnabled = enabled;
  SetState(enabled ? (Lit() ? ButtonState::Hover : ButtonState::Normal) : ButtonState::Disabled);
}

void UIButton::OnHover(bool over) {
  hovered_ = over;
  if (!isEnabled) return;
  if (state_ != ButtonState::Pressed) SetState(Lit() ? ButtonState::Hover : ButtonState::Normal);
}

void UIButton::OnPress(bool down) {
  if (!isEnabled) return;
  SetState(down ? ButtonState::Pressed : (Lit() ? ButtonState::Hover : ButtonState::Normal));
}

void UIButton::OnClick() {
  if (!isEnabled || !isActiveAndEnabled()) return;
  onClick.Invoke();
  OnClicked.Raise();
}

void UIButton::OnSelect(bool selected) {
  selected_ = selected;
  if (!isEnabled) return;
  if (state_ != ButtonState::Pressed) SetState(Lit() ? ButtonState::Hover : ButtonState::Normal);
}

void UIButton::OnEnable() {
  // The focus may have stayed on it while it was away.
  selected_ = UiEventSystem::Exists() && UiEventSystem::Get().selected() == &object();
  if (!isEnabled)
    state_ = ButtonState::Disabled;
  else if (selected_)
    state_ = ButtonState::Hover;
  Tint();
}

void UIButton::OnDisable() {
  hovered_ = false;
  selected_ = false;
  if (isEnabled) state_ = ButtonState::Normal;
  Tint();
}

void UIButton::Tint() {
  SceneObject* target = tintTarget.TryGet();
  Widget* widget = target ? target->GetComponent<Widget>() : GetComponent<Widget>();
  if (!widget) return;
  Color tint = defaultColor;
  if (!isEnabled) {
    tint = disabledColor;
  } else if (state_ == ButtonState::Hover) {
    tint = hoverColor;
  } else if (state_ == ButtonState::Pressed) {
    tint = pressedColor;
  }
  tint.a = widget->color.a;
  widget->SetColor(tint);
  if (auto* sprite = dynamic_cast<UISprite*>(widget)) {
    if (normalSprite_.empty()) normalSprite_ = sprite->sprite;
    const std::string* shown = &normalSprite_;
    if (!isEnabled && !disabledSprite.empty()) {
      shown = &disabledSprite;
    } else if (isEnabled && state_ == ButtonState::Hover && !hoverSprite.empty()) {
      shown = &hoverSprite;
    } else if (isEnabled && state_ == ButtonState::Pressed && !pressedSprite.empty()) {
      shown = &pressedSprite;
    }
    sprite->SetSprite(*shown);
  }
}

}  // namespace engine
