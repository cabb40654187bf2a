#pragma once

// A `UIButton` answers the pointer, keys and pads: it shows its state (normal, hover, pressed,
// disabled) by tinting a widget and, on a sprite, by swapping its picture (a focus ring that
// does not rely on colour alone), and when clicked it calls its click list. It wears the hover
// look while the pointer is over it and while it holds the key focus, whichever device was
// used last, so the focus is always to be seen. A disabled button
// takes no input and is skipped by key navigation. The tint keeps the widget's alpha, so fades
// and tints do not fight.

#include <string>

#include "engine/math/color.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

enum class ButtonState { Normal, Hover, Pressed, Disabled };
ENUM_NAMES(ButtonState, Normal, Hover, Pressed, Disabled);

class UIButton : public Component {
 public:
  Ref<SceneObject> tintTarget;  ///< The widget tinted; none: the button's own.
  Color defaultColor = Color::white;
  Color hoverColor{0.85f, 0.92f, 1.0f, 1.0f};
  Color pressedColor{0.7f, 0.8f, 0.9f, 1.0f};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  /// Sprites the tinted widget shows in each state, when it is a sprite; empty: the normal one.
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;
  bool isEnabled = true;
  Callbacks onClick;

  /// Raised after `onClick`.
  Event<> OnClicked;

  ButtonState state() const { return state_; }
  void SetState(ButtonState state);
  void SetIsEnabled(bool enabled);

  // Events from the event system, or sent by game code.
  void OnHover(bool over);
  void OnPress(bool down);
  void OnClick();
  void OnSelect(bool selected);

  static void Describe(Type<UIButton>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tint();

  /// Hovered by the pointer or holding the key focus: the focus look.
  bool Lit() const { return hovered_ || selected_; }

  ButtonState state_ = ButtonState::Normal;
  std::string normalSprite_;  // the sprite as authored, taken at the first tint
  bool hovered_ = false;
  bool selected_ = false;
};

}  // namespace engine
