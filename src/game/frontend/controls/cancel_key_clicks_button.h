#pragma once

// Lets the cancel key (Escape, or a pad's back button) press a menu's way back, as the screen's
// hint promises. On its own it answers while the object it sits on holds the key focus (the sea
// chart keeps the focus from its first moment). Set to cover what lies below it, it sits on a
// whole screen or pane and answers wherever the focus is inside it; the nearest one to the focus
// answers, so an open pane closes before its screen is left, and one press goes back one step.
// Where pressing the button would give an answer that only the player may give (the consent
// dialog), it is set to move the key focus onto the button instead, leaving the press to them.

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CancelKeyClicksButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> button;  ///< Clicked on cancel; its own checks still apply.
  bool anywhereBelow = false;    ///< Also answers while the focus is on anything below it.
  bool onlyFocusButton = false;  ///< Moves the key focus onto the button instead of clicking it.

  /// The widget toolkit's key event on the focused object.
  void OnKey(int key);

  static void Describe(engine::Type<CancelKeyClicksButton>& type);

 protected:
  void Update() override;

 private:
  /// Whether this one answers a cancel while `focus` holds the key focus.
  bool Answers(const engine::SceneObject& focus) const;
  /// Clicks the button, or only focuses it.
  void Click();

  /// Whether this tick's cancel press has been answered: one press goes back one step, even
  /// when the screen it opens puts the focus under another of these in the same tick.
  static bool AnsweredThisTick();
  static const void* answeredWorld_;
  static std::int64_t answeredTick_;
};

}  // namespace game
